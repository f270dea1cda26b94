#include "qofview/app/ScrollInfo.h"

#include <algorithm>

namespace qof::app {

std::int32_t ScrollInfo::positionLimit() const {
    const std::int64_t limit =
        static_cast<std::int64_t>(m_max) - std::max<std::int64_t>(m_page - 1, 0);
    return static_cast<std::int32_t>(std::max<std::int64_t>(limit, m_min));
}

void ScrollInfo::setRange(std::int32_t minimum, std::int32_t maximum) {
    setRangeAndPage(minimum, maximum, m_page);
}

void ScrollInfo::setRangeAndPage(std::int32_t minimum, std::int32_t maximum, std::int32_t page) {
    m_min = minimum;
    m_max = maximum;
    m_page = page;
    keepRules();
}

void ScrollInfo::setPosition(std::int32_t position) {
    m_pos = position;
    keepRules();
}

void ScrollInfo::keepRules() {
    const std::int64_t span =
        std::max<std::int64_t>(static_cast<std::int64_t>(m_max) - m_min + 1, 0);
    m_page = static_cast<std::int32_t>(std::clamp<std::int64_t>(m_page, 0, span));
    m_pos = std::clamp(m_pos, m_min, positionLimit());
}

} // namespace qof::app
