#include "export/sheet/SheetOptions.h"

#include <gtest/gtest.h>

namespace qof::sheet {
namespace {

TEST(SheetOptions, WordsGiveThePageSetup) {
    std::string error;
    const auto all =
        parseSheetOptions(" fitpage\tpaper=9 orientation=2 margins=36,0.5,0,72 ", error);
    ASSERT_TRUE(all) << error;
    EXPECT_TRUE(all->fitPage);
    EXPECT_EQ(all->paperSize, 9);
    EXPECT_EQ(all->orientation, 2);
    EXPECT_EQ(all->margins, (std::array<double, 4>{36, 0.5, 0, 72}));

    for (const char* keeps : {"", "   ", "nogrid FITPAGE paper fitpages x=1"}) {
        const auto none = parseSheetOptions(keeps, error);
        ASSERT_TRUE(none) << keeps;
        EXPECT_TRUE(none->keepsPageSetup()) << keeps;
    }
    const auto paperOnly = parseSheetOptions("paper=1", error);
    ASSERT_TRUE(paperOnly);
    EXPECT_FALSE(paperOnly->fitPage);
    EXPECT_EQ(paperOnly->paperSize, 1);
    EXPECT_FALSE(paperOnly->keepsPageSetup());
}

TEST(SheetOptions, AMalformedValueIsRefusedNamingTheWord) {
    for (const std::string word :
         {"paper=", "paper=A4", "paper=9.5", "orientation=-", "margins=1,2,3", "margins=1,2,3,4,5",
          "margins=1,,3,4", "margins=1,2,3,4,", "margins=1;2;3;4", "margins=1,2,3,inf",
          "margins=1,2,3,0x1"}) {
        std::string error;
        EXPECT_FALSE(parseSheetOptions("fitpage " + word, error)) << word;
        EXPECT_EQ(error.find("The sheet option \"" + word + "\" is refused"), 0u) << error;
    }
}

} // namespace
} // namespace qof::sheet
