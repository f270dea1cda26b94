#include "hosts/spreadsheet/model/Colors.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "platform/colors/SystemColors.h"

#include <cstdio>
#include <limits>

namespace qof::sheethost {

std::uint32_t checkedColor(std::int64_t value, const char* what) {
    if (value < 0 && value >= std::numeric_limits<std::int32_t>::min()) {
        return static_cast<std::uint32_t>(
            qof::colors::resolveColor(static_cast<std::int32_t>(value)));
    }
    if (value < 0 || value > 0xFFFFFF) {
        throw SheetError("the " + std::string(what) + " " + std::to_string(value) +
                         " is refused: a colour is 0 to 16777215 (0x00BBGGRR) or a negative "
                         "system colour");
    }
    return static_cast<std::uint32_t>(value);
}

std::string rgbHex(std::uint32_t bgr) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF,
                  (bgr >> 16) & 0xFF);
    return text;
}

} // namespace qof::sheethost
