#include "platform/text/NumberText.h"

#include "testsupport/CompiledLocales.h"

#include <cmath>
#include <gtest/gtest.h>

namespace qof::text {
namespace {

// The same reading under the C locale and under one whose decimal separator is a comma: what
// users type is read by this program's rule, not the C library's.
TEST(NumberText, LeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},         {"abc", 0},       {"12abc", 12}, {" 1 2 3", 123},  {"2.5", 2.5},
        {"-3", -3},      {"+7", 7},        {"  002", 2},  {"2  ", 2},       {".5", 0.5},
        {"1e3", 1000},   {"1E", 1},        {"1d2x", 100}, {"12.5.6", 12.5}, {"-", 0},
        {"Pg.", 0},      {"40000", 40000}, {"3.5%", 3.5}, {"1,5", 1},       {"\t4\n2", 42},
        {"1e999999", 0}, {"00 3", 3},
    };
    const auto readAll = [&] {
        for (const Case& c : cases) {
            EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
        }
        EXPECT_DOUBLE_EQ(leadingNumber(u" 7 5%"), 75);
    };
    {
        SCOPED_TRACE("C");
        readAll();
    }
    const testsupport::CompiledLocales locales({"pt_BR"});
    if (!locales.built()) {
        GTEST_SKIP() << locales.failure();
    }
    const testsupport::ProcessLocale portuguese(locales, "pt_BR");
    ASSERT_TRUE(portuguese.active());
    SCOPED_TRACE("pt_BR");
    readAll();
}

TEST(NumberText, RoundsHalvesToEven) {
    struct Case {
        double in;
        double out;
    };
    const Case cases[] = {{0.5, 0},   {1.5, 2},   {2.5, 2},    {3.5, 4},    {-0.5, 0},
                          {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {12.5, 12}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(roundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(NumberText, IntegerConversionsClamp) {
    EXPECT_EQ(toInt16HalfEven(40000), 32767);
    EXPECT_EQ(toInt16HalfEven(-40000), -32768);
    EXPECT_EQ(toInt16HalfEven(2.5), 2);
    EXPECT_EQ(toInt32HalfEven(1e20), 2147483647);
    EXPECT_EQ(toInt32HalfEven(std::nan("")), 0);
}

} // namespace
} // namespace qof::text
