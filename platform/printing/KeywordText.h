// Readable text for IPP keywords that a driver gives no name for.
#pragma once

#include <string>
#include <string_view>

namespace qof::printing {

// Hyphens become blanks and each word starts with a capital; with allCapitals every letter is
// one ("tray-2" -> "Tray 2", "a4" -> "A4").
std::string readableKeyword(std::string_view keyword, bool allCapitals);

} // namespace qof::printing
