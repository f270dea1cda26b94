#include "hosts/spreadsheet/model/PageSetup.h"

#include "hosts/spreadsheet/model/SheetError.h"

#include <cmath>
#include <string>

namespace qof::sheethost {

void checkPageSetup(const PageSetup& s) {
    if ((s.paperSize < 1 || s.paperSize > 118) && s.paperSize != 256) {
        throw SheetError("the paper size " + std::to_string(s.paperSize) +
                         " is refused: it takes a paper code from 1 to 118 or 256");
    }
    const std::pair<double, const char*> margins[] = {
        {s.leftMargin, "left"},     {s.rightMargin, "right"},   {s.topMargin, "top"},
        {s.bottomMargin, "bottom"}, {s.headerMargin, "header"}, {s.footerMargin, "footer"}};
    for (const auto& [inches, side] : margins) {
        if (!std::isfinite(inches) || inches < 0 || inches > 100) {
            throw SheetError(std::string("the ") + side +
                             " margin is refused: it takes 0 to 7200 points");
        }
    }
    if (s.zoom != 0 && (s.zoom < 10 || s.zoom > 400)) {
        throw SheetError("the zoom " + std::to_string(s.zoom) +
                         " is refused: it takes 10 to 400 percent, or false to fit the pages");
    }
    for (const int pages : {s.fitToPagesWide, s.fitToPagesTall}) {
        if (pages < 0 || pages > 32767) {
            throw SheetError("fitting to " + std::to_string(pages) +
                             " pages is refused: it takes 0 (false) to 32767");
        }
    }
}

} // namespace qof::sheethost
