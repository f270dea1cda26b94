#include "platform/printing/DriverNames.h"

#include <gtest/gtest.h>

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
