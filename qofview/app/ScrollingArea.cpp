#include "qofview/app/ScrollingArea.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

namespace qof::app {

ScrollingArea::ScrollingArea(QWidget* parent)
    : QWidget(parent), m_viewport(new QWidget(this)), m_bars{new QScrollBar(Qt::Horizontal, this),
                                                             new QScrollBar(Qt::Vertical, this)},
      m_corner(new QWidget(this)) {
    m_corner->setAutoFillBackground(true);
    for (std::int32_t eBar : {cScrollBars::Horizontal, cScrollBars::Vertical}) {
        QScrollBar* bar = m_bars[eBar];
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        connect(bar, &QAbstractSlider::actionTriggered, this,
                [this, eBar](int action) { onAction(eBar, action); });
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, eBar] {
            if (m_handler != nullptr) {
                m_handler->HandleScrollRequest(eBar, SbEndScroll, 0);
            }
        });
    }
    // Wheel turns over the inner area, over the bars and over the area itself reach the
    // attached cScrollBars first. The bars belong to the area and never scroll themselves on
    // the wheel.
    m_hook.NewMessage = [this](QObject* window, QEvent* event, bool& cancel) {
        if (event->type() != QEvent::Wheel || m_handler == nullptr) {
            return;
        }
        const auto* wheel = static_cast<QWheelEvent*>(event);
        const bool onBar = window == m_bars[0] || window == m_bars[1];
        cancel = m_handler->HandleMouseWheel(wheel->angleDelta().y()) || onBar;
    };
    m_corner->hide();
    layoutBars();
}

QScrollBar* ScrollingArea::scrollBar(std::int32_t eBar) const {
    return eBar == cScrollBars::Horizontal || eBar == cScrollBars::Vertical ? m_bars[eBar]
                                                                            : nullptr;
}

int ScrollingArea::verticalBarWidth() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_bars[1]);
}

void ScrollingArea::setScrollBarStyle(bool horizontal, bool vertical) {
    m_hasBar[0] = horizontal;
    m_hasBar[1] = vertical;
    layoutBars();
}

void ScrollingArea::showScrollBar(std::int32_t eBar, bool show) {
    if (scrollBar(eBar) == nullptr) {
        return;
    }
    m_shown[eBar] = show;
    layoutBars();
}

void ScrollingArea::enableScrollBarArrows(std::int32_t eBar, bool enable) {
    if (QScrollBar* bar = scrollBar(eBar)) {
        bar->setEnabled(enable);
    }
}

void ScrollingArea::updateScrollBar(std::int32_t eBar, const ScrollInfo& info) {
    QScrollBar* bar = scrollBar(eBar);
    if (bar == nullptr) {
        return;
    }
    const QSignalBlocker blocker(bar);
    bar->setRange(info.minimum(), info.positionLimit());
    bar->setPageStep(info.page());
    bar->setValue(info.position());
}

int ScrollingArea::wheelScrollLines() const {
    return QApplication::wheelScrollLines();
}

bool ScrollingArea::hookScrollMessages(cScrollBars* handler) {
    if (handler == nullptr) {
        for (QObject* window :
             {static_cast<QObject*>(this), static_cast<QObject*>(m_viewport),
              static_cast<QObject*>(m_bars[0]), static_cast<QObject*>(m_bars[1])}) {
            m_hook.SubClassHwnd(window, false);
        }
        m_handler = nullptr;
        return true;
    }
    if (m_handler != nullptr) {
        return false;
    }
    m_handler = handler;
    m_hook.SubClassHwnd(this, true);
    m_hook.SubClassHwnd(m_viewport, true);
    m_hook.SubClassHwnd(m_bars[0], true);
    m_hook.SubClassHwnd(m_bars[1], true);
    return true;
}

void ScrollingArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutBars();
}

void ScrollingArea::layoutBars() {
    const bool horizontal = m_hasBar[0] && m_shown[0];
    const bool vertical = m_hasBar[1] && m_shown[1];
    const int barWidth = verticalBarWidth();
    const int innerWidth = std::max(0, width() - (vertical ? barWidth : 0));
    const int innerHeight = std::max(0, height() - (horizontal ? barWidth : 0));
    m_viewport->setGeometry(0, 0, innerWidth, innerHeight);
    m_bars[0]->setGeometry(0, innerHeight, innerWidth, barWidth);
    m_bars[1]->setGeometry(innerWidth, 0, barWidth, innerHeight);
    m_bars[0]->setVisible(horizontal);
    m_bars[1]->setVisible(vertical);
    m_corner->setGeometry(innerWidth, innerHeight, barWidth, barWidth);
    m_corner->setVisible(horizontal && vertical);
}

void ScrollingArea::onAction(std::int32_t eBar, int action) {
    if (m_handler == nullptr) {
        return;
    }
    QScrollBar* bar = m_bars[eBar];
    std::int32_t request = -1;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        request = SbLineUp;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        request = SbLineDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        request = SbPageUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        request = SbPageDown;
        break;
    case QAbstractSlider::SliderMove:
        request = SbThumbTrack;
        break;
    case QAbstractSlider::SliderToMinimum:
        request = SbTop;
        break;
    case QAbstractSlider::SliderToMaximum:
        request = SbBottom;
        break;
    default:
        return;
    }
    m_handler->HandleScrollRequest(eBar, request, bar->sliderPosition());
    // The bar applies its slider position after this signal: make it the record's position.
    bar->setSliderPosition(m_handler->Value(eBar));
}

} // namespace qof::app
