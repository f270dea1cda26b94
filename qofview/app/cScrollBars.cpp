#include "qofview/app/cScrollBars.h"

#include <algorithm>

namespace qof::app {
namespace {

std::int32_t saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

} // namespace

cScrollBars::~cScrollBars() {
    detach();
}

void cScrollBars::detach() {
    if (m_hWnd != nullptr) {
        m_hWnd->hookScrollMessages(nullptr);
    }
    m_hWnd = nullptr;
    m_bAttached = false;
}

void cScrollBars::Create(ScrollBarWindow* hWndA) {
    detach();
    m_hWnd = hWndA;
    if (m_hWnd == nullptr) {
        return;
    }
    m_hWnd->setScrollBarStyle(m_eOrientation == HorizontalOnly || m_eOrientation == Both,
                              m_eOrientation == VerticalOnly || m_eOrientation == Both);
    m_hWnd->hookScrollMessages(this);
    const int lines = m_hWnd->wheelScrollLines();
    m_lWheelLines = lines > 0 ? lines : 3;
    m_bAttached = true;
    redraw(Horizontal);
    redraw(Vertical);
}

void cScrollBars::setOrientation(std::int32_t value) {
    m_eOrientation = value;
    setVisible(Horizontal, value == HorizontalOnly || value == Both);
    setVisible(Vertical, value == VerticalOnly || value == Both);
}

std::int32_t cScrollBars::Min(std::int32_t eBar) const {
    return isBar(eBar) ? record(eBar).minimum() : 0;
}

void cScrollBars::setMin(std::int32_t eBar, std::int32_t iMin) {
    if (!isBar(eBar)) {
        return;
    }
    record(eBar).setRange(iMin, saturate(std::int64_t{Max(eBar)} + LargeChange(eBar)));
    redraw(eBar);
}

std::int32_t cScrollBars::Max(std::int32_t eBar) const {
    return isBar(eBar) ? record(eBar).maximum() : 0;
}

void cScrollBars::setMax(std::int32_t eBar, std::int32_t iMax) {
    if (!isBar(eBar)) {
        return;
    }
    record(eBar).setRange(Min(eBar), saturate(std::int64_t{iMax} + LargeChange(eBar)));
    redraw(eBar);
}

std::int32_t cScrollBars::LargeChange(std::int32_t eBar) const {
    return isBar(eBar) ? record(eBar).page() : 0;
}

void cScrollBars::setLargeChange(std::int32_t eBar, std::int32_t iLargeChange) {
    if (!isBar(eBar)) {
        return;
    }
    ScrollInfo& info = record(eBar);
    const std::int64_t maximum = std::int64_t{info.maximum()} - info.page() + iLargeChange;
    info.setRangeAndPage(info.minimum(), saturate(maximum), iLargeChange);
    redraw(eBar);
}

std::int32_t cScrollBars::SmallChange(std::int32_t eBar) const {
    return isBar(eBar) ? m_lSmallChange[static_cast<std::size_t>(eBar)] : 0;
}

void cScrollBars::setSmallChange(std::int32_t eBar, std::int32_t lSmallChange) {
    if (isBar(eBar)) {
        m_lSmallChange[static_cast<std::size_t>(eBar)] = lSmallChange;
    }
}

std::int32_t cScrollBars::Value(std::int32_t eBar) const {
    return isBar(eBar) ? record(eBar).position() : 0;
}

void cScrollBars::setValue(std::int32_t eBar, std::int32_t iValue) {
    if (!isBar(eBar)) {
        return;
    }
    ScrollInfo& info = record(eBar);
    iValue = std::clamp(iValue, info.minimum(), std::max(info.minimum(), info.maximum()));
    if (iValue == info.position()) {
        return;
    }
    info.setPosition(iValue);
    redraw(eBar);
    RaiseChange(eBar);
}

bool cScrollBars::Visible(std::int32_t eBar) const {
    return isBar(eBar) && m_bVisible[static_cast<std::size_t>(eBar)];
}

void cScrollBars::setVisible(std::int32_t eBar, bool bState) {
    if (!isBar(eBar)) {
        return;
    }
    m_bVisible[static_cast<std::size_t>(eBar)] = bState;
    if (m_hWnd != nullptr) {
        m_hWnd->showScrollBar(eBar, bState);
    }
}

bool cScrollBars::Enabled(std::int32_t eBar) const {
    return isBar(eBar) && m_bEnabled[static_cast<std::size_t>(eBar)];
}

void cScrollBars::setEnabled(std::int32_t eBar, bool bEnabled) {
    if (!isBar(eBar)) {
        return;
    }
    m_bEnabled[static_cast<std::size_t>(eBar)] = bEnabled;
    if (m_hWnd != nullptr) {
        m_hWnd->enableScrollBarArrows(eBar, bEnabled);
    }
}

void cScrollBars::redraw(std::int32_t eBar) {
    if (m_hWnd != nullptr) {
        m_hWnd->updateScrollBar(eBar, record(eBar));
    }
}

void cScrollBars::RaiseChange(std::int32_t eBar) {
    if (Value(eBar) != m_lLastValue[static_cast<std::size_t>(eBar)]) {
        std::int32_t bar = eBar;
        if (Change) {
            Change(bar);
        }
    }
    m_lLastValue[static_cast<std::size_t>(eBar)] = Value(eBar);
}

void cScrollBars::HandleScrollRequest(std::int32_t eBar, std::int32_t request,
                                      std::int32_t trackPosition) {
    if (!isBar(eBar)) {
        return;
    }
    const std::int64_t value = Value(eBar);
    std::int64_t target = 0;
    switch (request) {
    case SbLineUp:
        target = std::max<std::int64_t>(value - SmallChange(eBar), Min(eBar));
        break;
    case SbLineDown:
        target = std::min<std::int64_t>(value + SmallChange(eBar), Max(eBar));
        break;
    case SbPageUp:
        target = value - LargeChange(eBar);
        break;
    case SbPageDown:
        target = value + LargeChange(eBar);
        break;
    case SbThumbTrack:
        record(eBar).setTrackPosition(trackPosition);
        target = record(eBar).trackPosition();
        break;
    case SbTop:
        target = Min(eBar);
        break;
    case SbBottom:
        target = Max(eBar);
        break;
    case SbEndScroll:
        RaiseChange(eBar);
        return;
    default:
        return;
    }
    setValue(eBar, saturate(target));
}

bool cScrollBars::HandleMouseWheel(std::int32_t delta) {
    std::int32_t eBar = Vertical;
    std::int32_t lAmount =
        saturate(-std::int64_t{delta} / 120 * SmallChange(Vertical) * m_lWheelLines);
    if (MouseWheel) {
        MouseWheel(eBar, lAmount);
    }
    if (lAmount == 0 || !Visible(eBar)) {
        return false;
    }
    setValue(eBar, saturate(std::int64_t{Value(eBar)} + lAmount));
    return true;
}

} // namespace qof::app
