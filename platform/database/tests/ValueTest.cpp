#include "platform/database/Value.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace qof::database {
namespace {

TEST(Value, ConvertsAsProgramsReadFields) {
    struct Case {
        Value value;
        std::int64_t integer;
        double number;
        const char* text;
    };
    const Case cases[] = {
        {Value(), 0, 0.0, ""},
        {Value(42), 42, 42.0, "42"},
        {Value(std::int64_t{-7}), -7, -7.0, "-7"},
        {Value(63.5), 64, 63.5, "63.5"},
        {Value(2.5), 2, 2.5, "2.5"},
        {Value(-2.5), -2, -2.5, "-2.5"},
        {Value(0.1), 0, 0.1, "0.1"},
        {Value(1e20), std::numeric_limits<std::int64_t>::max(), 1e20, "1e+20"},
        {Value(-1e300), std::numeric_limits<std::int64_t>::min(), -1e300, "-1e+300"},
        {Value("12.5 mm"), 12, 12.5, "12.5 mm"},
        {Value("abc"), 0, 0.0, "abc"},
        {Value(""), 0, 0.0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.value.toInt(), c.integer);
        EXPECT_EQ(c.value.toDouble(), c.number);
        EXPECT_EQ(c.value.toString(), c.text);
    }
    EXPECT_EQ(Value(std::nan("")).toInt(), 0);
}

TEST(Value, TypeAndEqualityKeepTheKind) {
    EXPECT_TRUE(Value().isNull());
    EXPECT_EQ(Value(1).type(), Value::Type::Integer);
    EXPECT_EQ(Value(1.0).type(), Value::Type::Double);
    EXPECT_EQ(Value("1").type(), Value::Type::Text);
    EXPECT_NE(Value(1), Value(1.0));
    EXPECT_NE(Value(""), Value());
    EXPECT_EQ(Value("a"), Value(std::string("a")));
}

} // namespace
} // namespace qof::database
