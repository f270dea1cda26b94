#include "hosts/spreadsheet/model/Units.h"

#include "hosts/spreadsheet/model/SheetError.h"

#include <cmath>
#include <string>

namespace qof::sheethost {
namespace {

// Widths computed back from pixels ((w - 5) / 7) come in a hair below the whole pixel.
constexpr double kPixelSnap = 1e-6;

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

} // namespace

int columnPixelsFromChars(double chars) {
    if (!(chars >= 0 && chars <= kMaxColumnWidthChars)) {
        throw SheetError("the column width " + number(chars) +
                         " is refused: a column is 0 to 255 characters wide");
    }
    if (chars >= 1) {
        return static_cast<int>(std::floor(chars * kMaxDigitWidthPixels + 5 + kPixelSnap));
    }
    return static_cast<int>(std::lround(chars * 12));
}

double columnCharsFromPixels(int pixels) {
    if (pixels >= 12) {
        return (pixels - 5) / static_cast<double>(kMaxDigitWidthPixels);
    }
    return pixels / 12.0;
}

double pointsFromPixels(double pixels) {
    return pixels * kPointsPerPixel;
}

double storedColumnWidth(int pixels) {
    return std::floor(pixels / static_cast<double>(kMaxDigitWidthPixels) * 256) / 256;
}

void checkRowHeight(double points) {
    if (!(points >= 0 && points <= kMaxRowHeightPoints)) {
        throw SheetError("the row height " + number(points) +
                         " is refused: a row is 0 to 409.5 points high");
    }
}

} // namespace qof::sheethost
