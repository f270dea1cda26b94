// A window's pair of scroll bars behind a property interface. The records (range, page,
// position) live here; the window only shows them and reports the user's scroll requests and
// wheel turns. User-interface thread only.
#pragma once

#include "qofview/app/ScrollInfo.h"

#include <array>
#include <cstdint>
#include <functional>

namespace qof::app {

class cScrollBars;

// What cScrollBars needs of the window that carries the bars (eBar 0 horizontal, 1 vertical).
class ScrollBarWindow {
public:
    virtual ~ScrollBarWindow() = default;
    // Which bars the window has at all.
    virtual void setScrollBarStyle(bool horizontal, bool vertical) = 0;
    virtual void showScrollBar(std::int32_t eBar, bool show) = 0;
    virtual void enableScrollBarArrows(std::int32_t eBar, bool enable) = 0;
    // Redraws bar eBar from its record.
    virtual void updateScrollBar(std::int32_t eBar, const ScrollInfo& info) = 0;
    // Lines per wheel notch as the system gives them (0 or less when unknown).
    virtual int wheelScrollLines() const = 0;
    // Routes the window's scroll requests and wheel turns to `handler`; nullptr unhooks.
    virtual bool hookScrollMessages(cScrollBars* handler) = 0;
};

// Scroll request codes of a scroll message.
enum ScrollRequest : std::int32_t {
    SbLineUp = 0,
    SbLineDown = 1,
    SbPageUp = 2,
    SbPageDown = 3,
    SbThumbPosition = 4,
    SbThumbTrack = 5,
    SbTop = 6,
    SbBottom = 7,
    SbEndScroll = 8,
};

class cScrollBars {
public:
    enum EBar : std::int32_t { Horizontal = 0, Vertical = 1 };
    enum EOrientation : std::int32_t { HorizontalOnly = 0, VerticalOnly = 1, Both = 2 };

    cScrollBars() = default;
    ~cScrollBars();
    cScrollBars(const cScrollBars&) = delete;
    cScrollBars& operator=(const cScrollBars&) = delete;

    // A bar's position differs from the one last reported.
    std::function<void(std::int32_t& eBar)> Change;
    // Raised before a wheel turn is acted on; the handler may change both values.
    std::function<void(std::int32_t& eBar, std::int32_t& lAmount)> MouseWheel;

    // Attaches to the window (not owned; it must outlive this object or be detached first).
    void Create(ScrollBarWindow* hWndA);

    std::int32_t Orientation() const { return m_eOrientation; }
    void setOrientation(std::int32_t value);

    // Min and LargeChange are the record's minimum and page. Max written as m makes the record's
    // maximum m plus one page; Max read is the record's maximum, page included.
    std::int32_t Min(std::int32_t eBar) const;
    void setMin(std::int32_t eBar, std::int32_t iMin);
    std::int32_t Max(std::int32_t eBar) const;
    void setMax(std::int32_t eBar, std::int32_t iMax);
    std::int32_t LargeChange(std::int32_t eBar) const;
    void setLargeChange(std::int32_t eBar, std::int32_t iLargeChange);
    std::int32_t SmallChange(std::int32_t eBar) const;
    void setSmallChange(std::int32_t eBar, std::int32_t lSmallChange);
    std::int32_t Value(std::int32_t eBar) const;
    // Limits the value to the range and raises Change when the position really moved.
    void setValue(std::int32_t eBar, std::int32_t iValue);
    bool Visible(std::int32_t eBar) const;
    void setVisible(std::int32_t eBar, bool bState);
    bool Enabled(std::int32_t eBar) const;
    void setEnabled(std::int32_t eBar, bool bEnabled);

    // Messages of the attached window. `trackPosition` is the thumb's place for SbThumbTrack.
    void HandleScrollRequest(std::int32_t eBar, std::int32_t request, std::int32_t trackPosition);
    // `delta` is the wheel turn in 1/8 degree (120 a notch, positive away from the user).
    // Returns true when the turn was used and must not go on to the window's parents.
    bool HandleMouseWheel(std::int32_t delta);

private:
    static bool isBar(std::int32_t eBar) { return eBar == Horizontal || eBar == Vertical; }
    ScrollInfo& record(std::int32_t eBar) { return m_info[static_cast<std::size_t>(eBar)]; }
    const ScrollInfo& record(std::int32_t eBar) const {
        return m_info[static_cast<std::size_t>(eBar)];
    }
    void redraw(std::int32_t eBar);
    void RaiseChange(std::int32_t eBar);
    void detach();

    ScrollBarWindow* m_hWnd = nullptr;
    bool m_bAttached = false;
    std::int32_t m_eOrientation = Both;
    std::array<std::int32_t, 2> m_lSmallChange{1, 1};
    std::array<bool, 2> m_bVisible{false, false};
    std::array<bool, 2> m_bEnabled{true, true};
    std::int32_t m_lWheelLines = 3;
    std::array<std::int32_t, 2> m_lLastValue{0, 0};
    std::array<ScrollInfo, 2> m_info;
};

} // namespace qof::app
