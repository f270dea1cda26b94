// Number formats: the locale's notation in, the file's locale-free code stored.
#include "hosts/spreadsheet/model/NumberFormat.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"
#include "testsupport/CompiledLocales.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace qof::sheethost {
namespace {

const NumberSeparators kPortuguese{",", "."};
const NumberSeparators kEnglish{".", ","};

struct NotationCase {
    const char* portuguese;
    const char* english;
    const char* code;
};

// The writer's formats (built from the text with the locale's separators) and others that
// carry quoted text, escapes, brackets and sections.
const NotationCase kNotations[] = {
    {"#.##0,00", "#,##0.00", "#,##0.00"},
    {"0", "0", "0"},
    {"0,0", "0.0", "0.0"},
    {"#.###.##0", "#,###,##0", "#,###,##0"},
    {"0,00%", "0.00%", "0.00%"},
    {"0,00E+00", "0.00E+00", "0.00E+00"},
    {"#.##0,00\" kg.\"", "#,##0.00\" kg.\"", "#,##0.00\" kg.\""},
    {"[$R$-416] #.##0,00;[Red]-#.##0,00", "[$R$-416] #,##0.00;[Red]-#,##0.00",
     "[$R$-416] #,##0.00;[Red]-#,##0.00"},
    {"0\\,0", "0\\,0", "0\\,0"},
    {"_-* #.##0,00_-", "_-* #,##0.00_-", "_-* #,##0.00_-"},
    {"General", "General", "General"},
    {"@", "@", "@"},
};

TEST(NumberFormat, LocaleNotationToCodeAndBack) {
    for (const NotationCase& c : kNotations) {
        EXPECT_EQ(formatCodeFromLocale(c.portuguese, kPortuguese), c.code) << c.portuguese;
        EXPECT_EQ(formatCodeFromLocale(c.english, kEnglish), c.code) << c.english;
        EXPECT_EQ(localeNotationFromCode(c.code, kPortuguese), c.portuguese) << c.code;
        EXPECT_EQ(localeNotationFromCode(c.code, kEnglish), c.english) << c.code;
    }
}

TEST(NumberFormat, LocaleSeparatorsOfOtherShapes) {
    // A point that is no separator of the locale is a literal character of the format.
    const NumberSeparators swiss{".", "'"};
    EXPECT_EQ(formatCodeFromLocale("#'##0.00", swiss), "#,##0.00");
    EXPECT_EQ(formatCodeFromLocale("0,0", swiss), "0\\,0");
    const NumberSeparators french{",", "\u202f"}; // narrow no-break space
    EXPECT_EQ(formatCodeFromLocale("#\u202f##0,00", french), "#,##0.00");
    EXPECT_EQ(localeNotationFromCode("#,##0.00", french), "#\u202f##0,00");
    EXPECT_EQ(formatCodeFromLocale("", kPortuguese), "General");
}

TEST(NumberFormat, MalformedFormatsAreRefused) {
    const std::pair<std::string, const char*> cases[] = {
        {"0\" kg", "a quoted text is not closed"},
        {"[Red 0", "is not closed by"},
        {"0\\", "ends with a backslash"},
        {"0_", "ends with \"_\""},
        {"0;0;0;0;0", "at most four sections"},
        {std::string(256, '0'), "at most 255 characters"},
        {"0\x01", "holds a control character"},
        {"\xc3", "not valid UTF-8"},
    };
    for (const auto& [format, why] : cases) {
        try {
            formatCodeFromLocale(format, kEnglish);
            ADD_FAILURE() << "accepted " << format;
        } catch (const SheetError& e) {
            EXPECT_NE(std::string(e.what()).find(why), std::string::npos) << e.what();
        }
        EXPECT_THROW(checkFormatCode(format), SheetError) << format;
    }
    EXPECT_NO_THROW(checkFormatCode(std::string(255, '0')));
    // 200 literal commas of a locale that has no comma separator take 400 characters as code.
    EXPECT_THROW(formatCodeFromLocale(std::string(200, ','), {".", "'"}), SheetError);
    EXPECT_NO_THROW(checkFormatCode("0;0;0;@"));
}

// The separators come from the user's LC_NUMERIC at the call, whatever locale the process has
// set (it stays "C" here): compiled locales in a folder of the test.
class LocaleNumberFormat : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_locales = new testsupport::CompiledLocales({"pt_BR", "en_US"});
    }
    static void TearDownTestSuite() {
        delete s_locales;
        s_locales = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(s_locales->built()) << s_locales->failure();
        ::setenv("LOCPATH", s_locales->folder().c_str(), 1);
        ::unsetenv("LC_ALL");
    }
    void TearDown() override {
        ::unsetenv("LC_NUMERIC");
        ::unsetenv("LOCPATH");
    }

    static inline testsupport::CompiledLocales* s_locales = nullptr;
};

TEST_F(LocaleNumberFormat, CellsTakeTheNotationOfTheUsersLocale) {
    ASSERT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    ::setenv("LC_NUMERIC", "pt_BR.UTF-8", 1);
    const NumberSeparators portuguese = NumberSeparators::fromUserLocale();
    EXPECT_EQ(portuguese.decimal, ",");
    EXPECT_EQ(portuguese.thousands, ".");

    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setNumber(1, 1, 1234.5);
    sheet.setNumberFormat(CellRange::cell(1, 1), "#.##0,00");
    EXPECT_EQ(sheet.cellStyle(1, 1).numberFormat, "#,##0.00");
    EXPECT_EQ(sheet.numberFormat(1, 1), "#.##0,00");

    ::setenv("LC_NUMERIC", "en_US.UTF-8", 1);
    EXPECT_EQ(sheet.numberFormat(1, 1), "#,##0.00");
    sheet.setNumberFormat(CellRange::cell(2, 1), "0.0");
    EXPECT_EQ(sheet.cellStyle(2, 1).numberFormat, "0.0");

    ::setenv("LC_NUMERIC", "C", 1); // no thousands separator: ","
    EXPECT_EQ(NumberSeparators::fromUserLocale().thousands, ",");
    EXPECT_EQ(sheet.numberFormat(1, 1), "#,##0.00");
}

} // namespace
} // namespace qof::sheethost
