// One record of the font table of TQorvObject; its FontNo is the N of the style class "cfnN".
#pragma once

#include <cstdint>
#include <string>

namespace qof::boxes {

struct THTMFont {
    std::int32_t FontNo = 0;
    std::string FontName; // UTF-8, as the first box that created the record wrote it
    std::int32_t Color = 0;
    std::int32_t FontSize = 0;
    std::uint8_t FontStyleSet = 0;
    std::int32_t HAlign = 0;
    std::int32_t VAlign = 0;
    std::int32_t UseCount = 1; // SetFont calls that resolved to this record
};

} // namespace qof::boxes
