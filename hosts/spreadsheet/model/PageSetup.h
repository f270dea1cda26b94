// How a worksheet prints: paper, orientation, margins and scaling, as the application's
// PageSetup object holds them. The defaults are the application's for a new sheet.
#pragma once

namespace qof::sheethost {

enum class PageOrientation { Portrait, Landscape };

struct PageSetup {
    // The application's paper codes, the same as printer drivers': 1 Letter, 5 Legal, 8 A3,
    // 9 A4, 11 A5 and so on.
    int paperSize = 1;
    PageOrientation orientation = PageOrientation::Portrait;
    // Inches, as the file stores them (the application's members read and write points).
    double leftMargin = 0.7;
    double rightMargin = 0.7;
    double topMargin = 0.75;
    double bottomMargin = 0.75;
    double headerMargin = 0.3;
    double footerMargin = 0.3;
    // Percent, 10..400; 0 is Zoom = false: the sheet is scaled to fit the pages below.
    int zoom = 100;
    // Pages across and down when zoom is 0; 0 (false) leaves that direction unscaled.
    int fitToPagesWide = 1;
    int fitToPagesTall = 1;

    bool operator==(const PageSetup&) const = default;
};

// Throws SheetError naming the first value the application refuses: a paper code outside
// 1..118 (other than 256, a user size), a margin below 0 or above 100 inches, a zoom outside
// 10..400 other than 0, pages outside 0..32767.
void checkPageSetup(const PageSetup& setup);

} // namespace qof::sheethost
