#include "platform/printing/DriverNames.h"

#include <gtest/gtest.h>
#include <limits>

namespace qof::printing {
namespace {

TEST(DriverNames, MediaMatchTheirPpdNameOrElseTheirSize) {
    const std::vector<DriverChoice> pageSizes{
        {"Letter", "US Letter", 612, 792},
        {"B5", "JIS B5", 516, 729},
        {"EnvISOB5", "Envelope B5", 499, 709},
        {"Odd", "", 595, 842},
    };
    const auto names = matchMediaNames(
        {"na_letter_8.5x11in", "jis_b5_182x257mm", "iso_b5_176x250mm", "iso_a4_210x297mm"},
        pageSizes);
    EXPECT_EQ(names.at("na_letter_8.5x11in"), "US Letter");
    EXPECT_EQ(names.at("jis_b5_182x257mm"), "JIS B5");
    EXPECT_EQ(names.at("iso_b5_176x250mm"), "Envelope B5");
    // A choice without text gives no name.
    EXPECT_FALSE(names.contains("iso_a4_210x297mm"));
}

// A medium takes its PPD name's first choice, else the first size in the driver's order within
// a point of its own (a nearer one later loses; a first one without text leaves no name);
// sides that are not finite numbers match nothing.
TEST(DriverNames, MediaTakeTheFirstMatchingSizeInTheDriversOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<DriverChoice> pageSizes{
        {"Bad", "Not a number", nan, 425.2},
        {"Huge", "Infinite", inf, inf},
        {"Far", "Far", 300, 500},
        {"Plain", "", 283.0, 425.6},            // 100 x 150 mm within a point, no text
        {"Named", "Second", 283.4646, 425.197}, // 100 x 150 mm exactly
        {"Earlier", "Earlier", 284.4, 397.8},   // 100 x 140 mm within a point
        {"Nearer", "Nearer", 283.4646, 396.85},
        {"Odd", "Odd A4", 595.3, 841.9},
        {"A4", "A4 by name", 0, 0},
        {"A4", "A4 again", 0, 0},
        {"USL", "Letter size", 612.4, 791.2},
    };
    const auto names =
        matchMediaNames({"custom_a_100x150mm", "custom_b_100x140mm", "iso_a4_210x297mm",
                         "na_letter_8.5x11in", "custom_c_120x150mm", "custom_b_100x140mm"},
                        pageSizes);
    EXPECT_EQ(names, (std::map<std::string, std::string>{{"custom_b_100x140mm", "Earlier"},
                                                         {"iso_a4_210x297mm", "A4 by name"},
                                                         {"na_letter_8.5x11in", "Letter size"}}));

    // Many sizes within a point of one medium, in falling width: the first one wins.
    std::vector<DriverChoice> close;
    for (int i = 0; i < 200; ++i) {
        close.push_back({"S" + std::to_string(i), "Size " + std::to_string(i), 284.4 - i * 0.009,
                         425.197 + (i % 2 == 0 ? 0.9 : -0.9)});
    }
    close.insert(close.begin(), {"Wide", "Too wide", 284.5, 425.197});
    EXPECT_EQ(matchMediaNames({"custom_a_100x150mm"}, close).at("custom_a_100x150mm"), "Size 0");
}

TEST(DriverNames, SourcesMatchIgnoringCaseAndHyphens) {
    const std::vector<DriverChoice> slots{
        {"Default", "Printer Default"},
        {"Tray1", "Tray 1"},
        {"Manual", "Manual Feed"},
    };
    const auto names = matchSourceNames({"auto", "tray-1", "manual", "tray-9"}, slots);
    EXPECT_EQ(names.at("auto"), "Printer Default");
    EXPECT_EQ(names.at("tray-1"), "Tray 1");
    EXPECT_EQ(names.at("manual"), "Manual Feed");
    EXPECT_FALSE(names.contains("tray-9"));
}

// The first slot that matches and has a text names a source, whatever the slots after it; for
// "auto" that is the first of its own, "Default" and "AutoSelect" slots.
TEST(DriverNames, SourcesTakeTheFirstMatchingSlotWithAText) {
    const std::vector<DriverChoice> slots{
        {"Tray1", ""},
        {"AutoSelect", "Automatic"},
        {"tray_1", "First tray"},
        {"TRAY-1", "Tray one"},
        {"Default", "Default slot"},
        {"Auto", "Auto slot"},
        {"Upper", "Upper tray"},
        {"upper", "Top"},
    };
    const auto names = matchSourceNames({"tray-1", "auto", "upper", "tray-1", "lower"}, slots);
    EXPECT_EQ(names,
              (std::map<std::string, std::string>{
                  {"tray-1", "First tray"}, {"auto", "Automatic"}, {"upper", "Upper tray"}}));
    // Without "AutoSelect", "auto" takes whichever of the other two comes first.
    const std::vector<DriverChoice> later(slots.begin() + 2, slots.end());
    EXPECT_EQ(matchSourceNames({"auto"}, later).at("auto"), "Default slot");
}

TEST(DriverNames, Latin1TextBecomesUtf8) {
    EXPECT_EQ(latin1ToUtf8("\xC1rea \xFF"), "\xC3\x81rea \xC3\xBF");
    EXPECT_EQ(latin1ToUtf8("plain"), "plain");
}

} // namespace
} // namespace qof::printing
