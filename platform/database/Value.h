// A field's value: null, integer, double or text (UTF-8).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace qof::database {

class Value {
public:
    enum class Type { Null, Integer, Double, Text };

    Value() = default;
    Value(std::int64_t integer) : m_data(integer) {}
    Value(int integer) : m_data(std::int64_t{integer}) {}
    Value(double number) : m_data(number) {}
    Value(std::string text) : m_data(std::move(text)) {}
    Value(const char* text) : m_data(std::string(text)) {}

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }

    // Conversions as a program reading a field expects: null gives 0 or ""; text gives its
    // leading decimal number (point as separator, 0 when there is none); a double becomes an
    // integer by rounding halves to even (clamped to the 64-bit range); toString writes a double
    // with up to 15 significant digits and no trailing zeros ("63.5", "0.1", "1e+20").
    std::int64_t toInt() const;
    double toDouble() const;
    std::string toString() const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> m_data;
};

} // namespace qof::database
