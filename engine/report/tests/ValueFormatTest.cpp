// Formato applied to field values: Null, case, and numeric patterns.
#include "engine/report/ValueFormat.h"

#include <gtest/gtest.h>

namespace qof::report {
namespace {

using database::Value;

struct FormatCase {
    Value value;
    const char* formato;
    const char* expected;
};

TEST(ValueFormat, Cases) {
    const FormatCase cases[] = {
        {Value(), "", ""},
        {Value(), "0.00", ""},
        {Value(), ">", ""},
        {Value("Florianópolis"), "", "Florianópolis"},
        {Value(std::int64_t{4205407}), "", "4205407"},
        {Value(63.5), "", "63.5"},
        {Value("são josé do cedro"), ">", "SÃO JOSÉ DO CEDRO"},
        {Value("ÁGUAS MORNAS"), "<", "águas mornas"},
        {Value(std::int64_t{42}), ">", "42"},
        {Value(3.14159), "0.00", "3.14"},
        {Value(2.5), "0", "2"}, // halves to even
        {Value(3.5), "0", "4"},
        {Value(0.125), "0.00", "0.12"},
        {Value(7), "000", "007"},
        {Value(1234567.891), "#,##0.00", "1,234,567.89"},
        {Value(999.5), "#,##0", "1,000"},
        {Value(0.5), "#.##", ".5"},
        {Value(1.5), "0.0#", "1.5"},
        {Value(1.257), "0.0#", "1.26"},
        {Value(-12.3), "0.00", "-12.30"},
        {Value(-0.001), "0.00", "0.00"},
        {Value("42"), "0.0", "42.0"},
        {Value(" 42"), "0.0", "42.0"},
        {Value("88010-000"), "0.00", "88010-000"},
        {Value(12.3), "R$ 0.00 total", "R$ 12.30 total"},
        {Value("abc"), "@@@", "abc"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatValue(c.value, c.formato), c.expected)
            << "value " << c.value.toString() << ", format '" << c.formato << "'";
    }
}

// A pattern far wider than its number pads to the pattern's width, whole digits kept after the
// zeros, with the group separators of a grouped pattern among them.
TEST(ValueFormat, WidePatternsPadToTheirWidth) {
    const std::string zeros(5000, '0');
    EXPECT_EQ(formatValue(Value(std::int64_t{42}), zeros), std::string(4998, '0') + "42");
    EXPECT_EQ(formatValue(Value(-7.25), zeros + ".0"), "-" + std::string(4999, '0') + "7.2");
    EXPECT_EQ(formatValue(Value(std::int64_t{5}), "#,0000000"), "0,000,005");
}

} // namespace
} // namespace qof::report
