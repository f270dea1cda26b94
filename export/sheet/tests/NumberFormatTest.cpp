// Number detection and number formats under the user's separators, and the separators read from
// the environment's LC_NUMERIC (locales compiled into a scratch folder with localedef).
#include "export/sheet/TQorvExcel.h"
#include "testsupport/CompiledLocales.h"
#include "testsupport/ScratchDir.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace qof::sheet {
namespace {

struct NumberCase {
    std::string text;
    bool isNumber;
    double value;
    std::string format;
};

void expectNumbers(const TQorvExcel& writer, const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto number = writer.TryParseNumber(c.text);
        ASSERT_EQ(number.has_value(), c.isNumber);
        if (number) {
            EXPECT_DOUBLE_EQ(number->Value, c.value);
            EXPECT_EQ(number->Format, c.format);
        }
    }
}

TEST(TryParseNumber, CommaDecimalsAndPointThousands) {
    TQorvExcel writer;
    writer.Separators = {",", "."};
    expectNumbers(writer, {
                              {"12,5", true, 12.5, "0,0"},
                              {"1.234,50", true, 1234.5, "#.##0,00"},
                              {"1234", true, 1234, "0"},
                              {"1.234.567", true, 1234567, "#.###.##0"},
                              {"1.000.000.000,5", true, 1e9 + 0.5, "#.###.###.##0,0"},
                              {",5", true, 0.5, "0,0"},
                              {"007", true, 7, "0"},
                              {"-12", false, 0, ""},
                              {"+3", false, 0, ""},
                              {"1 234", false, 0, ""},
                              {"12,5,1", false, 0, ""},
                              {",", false, 0, ""},
                              {".", false, 0, ""},
                              {"", false, 0, ""},
                              {"1e5", false, 0, ""},
                              {"R$ 5", false, 0, ""},
                          });
}

// Thousands separators group exactly three digits left of the decimal separator; a text that
// puts them anywhere else (dates, addresses, leading zeros, decimals) stays text, and numbers
// that group correctly keep their value and format.
TEST(TryParseNumber, ThousandsSeparatorsOnlyBetweenGroupsOfThree) {
    TQorvExcel writer;
    writer.Separators = {",", "."};
    expectNumbers(writer, {
                              {"04.01.2027", false, 0, ""},
                              {"192.168.0.1", false, 0, ""},
                              {"0012.5", false, 0, ""},
                              {"12.5", false, 0, ""},
                              {"1.2345", false, 0, ""},
                              {"1234.567", false, 0, ""},
                              {".123", false, 0, ""},
                              {"1..234", false, 0, ""},
                              {"1.234.", false, 0, ""},
                              {"012.345", false, 0, ""},
                              {"1,234.567", false, 0, ""},
                              {"1.234,567.8", false, 0, ""},
                              {"0.123", true, 123, "#.##0"},
                              {"999.999,99", true, 999999.99, "#.##0,00"},
                              {"12.345.678", true, 12345678, "#.###.##0"},
                              {"1.234,", true, 1234, "#.##0,"},
                          });
    writer.Separators = {".", ","};
    expectNumbers(writer, {
                              {"1.234,56", false, 0, ""},
                              {",5", false, 0, ""},
                              {"5,", false, 0, ""},
                              {"04,01,2027", false, 0, ""},
                              {"1,234,567.89", true, 1234567.89, "#,###,##0.00"},
                              {"123,456", true, 123456, "#,##0"},
                              {"0,5", false, 0, ""},
                              {"1234.5", true, 1234.5, "0.0"},
                          });
}

TEST(TryParseNumber, PointDecimalsAndNoThousandsSeparator) {
    TQorvExcel writer;
    writer.Separators = {".", ""};
    expectNumbers(
        writer,
        {{"12.5", true, 12.5, "0.0"}, {"12,5", false, 0, ""}, {"0.125", true, 0.125, "0.000"}});
    writer.Separators = {".", ","};
    expectNumbers(writer, {{"1,234.5", true, 1234.5, "#,##0.0"}});
}

// Locales built once for the suite; skipped where localedef or the locale sources are missing.
class UserLocale : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_locales = new testsupport::CompiledLocales({"pt_BR", "fr_FR"});
    }
    static void TearDownTestSuite() {
        delete s_locales;
        s_locales = nullptr;
    }

    void SetUp() override {
        if (!s_locales->built()) {
            GTEST_SKIP() << s_locales->failure();
        }
        setenv("LOCPATH", s_locales->folder().c_str(), 1);
        // The cases name their locale; none comes from the environment the tests run in.
        for (const char* variable : kLocaleVariables) {
            if (const char* value = std::getenv(variable)) {
                m_saved.emplace_back(variable, value);
            }
            unsetenv(variable);
        }
    }
    void TearDown() override {
        unsetenv("LOCPATH");
        for (const char* variable : kLocaleVariables) {
            unsetenv(variable);
        }
        for (const auto& [variable, value] : m_saved) {
            setenv(variable, value.c_str(), 1);
        }
    }

    static constexpr const char* kLocaleVariables[] = {"LC_ALL", "LC_NUMERIC", "LANG"};
    std::vector<std::pair<const char*, std::string>> m_saved;

    static inline testsupport::CompiledLocales* s_locales = nullptr;
};

TEST_F(UserLocale, SeparatorsComeFromLcNumericAsWindows1252) {
    struct Case {
        const char* lcAll;
        const char* lcNumeric;
        std::string decimal;
        std::string thousands;
    };
    const Case cases[] = {
        {"", "pt_BR.UTF-8", ",", "."},
        // U+202F narrow no-break space is not in the code page: a no-break space.
        {"", "fr_FR.UTF-8", ",", "\xA0"},
        {"C", "pt_BR.UTF-8", ".", ""},
        {"", "xx_NONE.UTF-8", ".", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lcNumeric);
        setenv("LC_ALL", c.lcAll, 1);
        setenv("LC_NUMERIC", c.lcNumeric, 1);
        const NumberSeparators s = NumberSeparators::fromUserLocale();
        EXPECT_EQ(s.Decimal, c.decimal);
        EXPECT_EQ(s.Thousands, c.thousands);
    }
}

TEST_F(UserLocale, AWriterParsesWithTheUsersSeparators) {
    setenv("LC_NUMERIC", "fr_FR.UTF-8", 1);
    const TQorvExcel writer;
    expectNumbers(writer, {{"12,5", true, 12.5, "0,0"},
                           {"1\xA0"
                            "234,5",
                            true, 1234.5, "#\xA0##0,0"},
                           {"1 234", false, 0, ""}});
}

} // namespace
} // namespace qof::sheet
