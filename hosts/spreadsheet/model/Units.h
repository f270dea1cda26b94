// Column and row measures. The default font (Calibri 11) has a maximum digit width of 7
// pixels; a point is 0.75 pixel at 96 dpi.
//
// Column widths are kept in whole pixels. A width of x characters ("ColumnWidth") is
// trunc(x * 7 + 5) pixels for x >= 1 and round(x * 12) pixels below 1, snapped so that a width
// computed as (w - 5) / 7 gives back exactly w pixels. Reading back gives (px - 5) / 7
// characters for px >= 12, px / 12 below. ColumnWidth 1 is 12 px = 9 pt, 2 is 19 px = 14.25 pt.
// Row heights are kept in points, 0 to 409.5.
#pragma once

namespace qof::sheethost {

inline constexpr double kPointsPerPixel = 0.75;
inline constexpr int kMaxDigitWidthPixels = 7;
inline constexpr double kMaxColumnWidthChars = 255;
inline constexpr int kDefaultColumnWidthPixels = 64;  // 8.43 characters
inline constexpr double kDefaultRowHeightPoints = 15; // 20 px
inline constexpr double kMaxRowHeightPoints = 409.5;

// Characters -> pixels. Throws SheetError outside 0..255 characters (or NaN).
int columnPixelsFromChars(double chars);
// Pixels -> characters (the value ColumnWidth reads).
double columnCharsFromPixels(int pixels);
double pointsFromPixels(double pixels);
// The width the file stores for a column of `pixels`: trunc(px / 7 * 256) / 256 characters,
// which readers turn back into exactly `pixels`.
double storedColumnWidth(int pixels);
// Throws SheetError unless 0 <= points <= 409.5.
void checkRowHeight(double points);

} // namespace qof::sheethost
