// Colour values are 0x00BBGGRR. A negative value names a system colour and resolves through
// the platform's system-colour table; any other value outside 0..0xFFFFFF is refused.
#pragma once

#include <cstdint>
#include <string>

namespace qof::sheethost {

// The resolved 0x00BBGGRR value; throws SheetError for a refused value. `what` names the
// property in the message ("font colour").
std::uint32_t checkedColor(std::int64_t value, const char* what = "colour");
// "RRGGBB" in upper-case hexadecimal, as the file writes colours.
std::string rgbHex(std::uint32_t bgr);

} // namespace qof::sheethost
