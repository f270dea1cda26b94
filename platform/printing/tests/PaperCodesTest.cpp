#include "platform/printing/PaperCodes.h"

#include "platform/printing/PaperSources.h"
#include "platform/printing/PrinterCapabilities.h"

#include <gtest/gtest.h>

namespace qof::printing {
namespace {

TEST(PaperCodes, MediaNamesGiveTheirPaperCodes) {
    const struct {
        const char* media;
        std::int16_t code;
    } cases[] = {
        {"na_letter_8.5x11in", 1},
        {"na_legal_8.5x14in", 5},
        {"iso_a3_297x420mm", 8},
        {"iso_a4_210x297mm", 9},
        {"iso_a5_148x210mm", 11},
        {"jis_b5_182x257mm", 13},
        {"iso_b5_176x250mm", 34},
        {"na_ledger_11x17in", 3},
        {"na_number-10_4.125x9.5in", 20},
        {"iso_a4_210x297mm_borderless", 9},
        // A standard sheet named by its size is still that sheet.
        {"custom_148.52x209.9mm_148.52x209.9mm", 11},
        {"custom_100x100mm_100x100mm", kPaperUser},
        {"not a media name", kPaperUser},
        {"", kPaperUser},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(paperCodeForMedia(c.media), c.code) << c.media;
    }
}

TEST(PaperCodes, CodesGiveMediaAndSizes) {
    EXPECT_EQ(mediaForPaperCode(9), "iso_a4_210x297mm");
    EXPECT_EQ(mediaForPaperCode(17), "na_ledger_11x17in");
    EXPECT_FALSE(mediaForPaperCode(kPaperUser));
    EXPECT_FALSE(mediaForPaperCode(0));

    const auto a4 = mediaSize("iso_a4_210x297mm");
    ASSERT_TRUE(a4);
    EXPECT_NEAR(a4->widthTwips, 11906, 1);
    EXPECT_NEAR(a4->heightTwips, 16838, 1);
    const auto letter = mediaSize("na_letter_8.5x11in");
    ASSERT_TRUE(letter);
    EXPECT_NEAR(letter->widthTwips, 12240, 1);
    EXPECT_NEAR(letter->heightTwips, 15840, 1);
    EXPECT_FALSE(mediaSize("nonsense"));
}

TEST(PaperCodes, CustomMediaNamesItsSize) {
    const std::string name = customMedia(5669.3, 8503.9); // 100 x 150 mm
    EXPECT_EQ(name.rfind("custom_", 0), 0u) << name;
    const auto size = mediaSize(name);
    ASSERT_TRUE(size) << name;
    EXPECT_NEAR(size->widthTwips, 5669.3, 1);
    EXPECT_NEAR(size->heightTwips, 8503.9, 1);
    EXPECT_EQ(paperCodeForMedia(name), kPaperUser);
}

TEST(PaperCodes, ReadableMediaNames) {
    EXPECT_EQ(mediaDisplayName("iso_a4_210x297mm"), "A4");
    EXPECT_EQ(mediaDisplayName("jis_b5_182x257mm"), "JIS B5");
    EXPECT_EQ(mediaDisplayName("na_number-10_4.125x9.5in"), "Number 10");
    EXPECT_EQ(mediaDisplayName("na_letter_8.5x11in_borderless"), "Letter");
    EXPECT_EQ(mediaDisplayName("odd"), "odd");
}

TEST(PaperSources, KeywordsGiveSourceCodes) {
    const std::vector<std::string> sources{"auto",     "tray-1", "tray-2", "manual",
                                           "envelope", "photo",  "tray-x", "main"};
    const struct {
        const char* keyword;
        std::int16_t code;
    } cases[] = {
        {"auto", 7},    {"tray-1", 257}, {"tray-2", 258}, {"manual", 4}, {"envelope", 5},
        {"photo", 517}, {"tray-x", 518}, {"main", 1},     {"bottom", 2}, {"large-capacity", 11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sourceCode(c.keyword, sources), c.code) << c.keyword;
    }
    // A keyword the printer does not list gets a code none of its sources has.
    EXPECT_EQ(sourceCode("unlisted", sources), 512 + 8);

    EXPECT_EQ(sourceKeyword(258, sources), "tray-2");
    EXPECT_EQ(sourceKeyword(517, sources), "photo");
    EXPECT_EQ(sourceKeyword(3, sources), "");
    EXPECT_EQ(sourceDisplayName("manual-envelope"), "Manual Envelope");
}

// A keyword listed twice has the code of its first place, so the second place's code belongs
// to no source; the list's codes are each keyword's sourceCode.
TEST(PaperSources, RepeatedKeywordsKeepTheCodeOfTheirFirstPlace) {
    const std::vector<std::string> sources{"photo", "auto", "photo", "tray-2", "x", "tray-2"};
    const std::vector<std::int16_t> codes{512, 7, 512, 258, 516, 258};
    EXPECT_EQ(sourceCodes(sources), codes);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        EXPECT_EQ(sourceCode(sources[i], sources), codes[i]) << sources[i];
    }
    EXPECT_EQ(sourceKeyword(512, sources), "photo");
    EXPECT_EQ(sourceKeyword(516, sources), "x");
    EXPECT_EQ(sourceKeyword(258, sources), "tray-2");
    EXPECT_EQ(sourceKeyword(514, sources), "");
    EXPECT_TRUE(sourceCodes({}).empty());
}

TEST(PrinterCapabilities, NamesArePackedAtTheirWidth) {
    using namespace std::string_literals;
    EXPECT_EQ(packNames({"A4", "Letter", "Tabloid"}, 6), "A4\0\0\0\0Letter"s + "Tabloi");
    EXPECT_EQ(packNames({}, 64), "");
    EXPECT_EQ(packNames({"x"}, 0), "");
}

} // namespace
} // namespace qof::printing
