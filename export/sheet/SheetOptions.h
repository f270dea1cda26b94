// The Options text of InsertSheet: blank-separated words, each asking for one part of the new
// sheet's page setup. Words the writer does not know are left alone, so that options meant for
// other writers pass through.
//
//   fitpage                  prints the sheet on one sheet of paper: Zoom = false, one page
//                            wide and one page tall
//   paper=N                  the paper code (1 Letter, 9 A4, ...: the printer drivers' codes)
//   orientation=N            1 portrait, 2 landscape
//   margins=L,T,R,B          left, top, right and bottom margins in points (a decimal point)
//
// For example "fitpage paper=9 orientation=1 margins=36,36,36,36" prints A4 portrait with
// half-inch margins, each sheet on one page.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qof::sheet {

struct SheetOptions {
    bool fitPage = false;
    std::optional<int> paperSize;
    std::optional<int> orientation;
    std::optional<std::array<double, 4>> margins; // points: left, top, right, bottom

    // True when the page setup is to be left as the application has it.
    bool keepsPageSetup() const { return !fitPage && !paperSize && !orientation && !margins; }
};

// The options of `text`, or the failure's message (naming the word) in `error`.
std::optional<SheetOptions> parseSheetOptions(std::string_view text, std::string& error);

} // namespace qof::sheet
