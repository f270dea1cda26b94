#include "qofview/app/ScrollInfo.h"

#include <algorithm>

namespace qof::app {

std::int32_t ScrollInfo::positionLimit() const {
    const std::int64_t limit =
        static_cast<std::int64_t>(max_) - std::max<std::int64_t>(page_ - 1, 0);
    return static_cast<std::int32_t>(std::max<std::int64_t>(limit, min_));
}

void ScrollInfo::setRange(std::int32_t minimum, std::int32_t maximum) {
    setRangeAndPage(minimum, maximum, page_);
}

void ScrollInfo::setRangeAndPage(std::int32_t minimum, std::int32_t maximum, std::int32_t page) {
    min_ = minimum;
    max_ = maximum;
    page_ = page;
    keepRules();
}

void ScrollInfo::setPosition(std::int32_t position) {
    pos_ = position;
    keepRules();
}

void ScrollInfo::keepRules() {
    const std::int64_t span = std::max<std::int64_t>(static_cast<std::int64_t>(max_) - min_ + 1, 0);
    page_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(page_, 0, span));
    pos_ = std::clamp(pos_, min_, positionLimit());
}

} // namespace qof::app
