// Checks of values that cells, formats and shapes share; each throws SheetError with the reason.
#pragma once

#include <string_view>

namespace qof::sheethost {

// Valid UTF-8 of at most 32,767 UTF-16 units.
void checkCellText(std::string_view text);
// A font name of 1 to 31 characters.
void checkFontName(std::string_view name);
// 1 to 409 points.
void checkFontSize(double points);
// -90 to 90 degrees.
void checkOrientation(int degrees);

} // namespace qof::sheethost
