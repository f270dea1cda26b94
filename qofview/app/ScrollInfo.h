// The scroll-information record of one window scroll bar and the rules the window system keeps
// for it: the page never exceeds the range, and the position stays between the minimum and the
// maximum less one page plus one. All values are pixels of scroll offset, 32-bit.
#pragma once

#include <cstdint>

namespace qof::app {

class ScrollInfo {
public:
    std::int32_t minimum() const { return m_min; }
    std::int32_t maximum() const { return m_max; }
    std::int32_t page() const { return m_page; }
    std::int32_t position() const { return m_pos; }
    std::int32_t trackPosition() const { return m_track; }
    // The highest position the record accepts.
    std::int32_t positionLimit() const;

    void setRange(std::int32_t minimum, std::int32_t maximum);
    // One write of range and page: the rules are kept against the new values only.
    void setRangeAndPage(std::int32_t minimum, std::int32_t maximum, std::int32_t page);
    void setPosition(std::int32_t position);
    // Where the thumb is while the user drags it.
    void setTrackPosition(std::int32_t position) { m_track = position; }

private:
    void keepRules();

    // A new window scroll bar has the range 0 to 100.
    std::int32_t m_min = 0;
    std::int32_t m_max = 100;
    std::int32_t m_page = 0;
    std::int32_t m_pos = 0;
    std::int32_t m_track = 0;
};

} // namespace qof::app
