// Numbers read from text the way the system's users type them, and its rounding rule.
#pragma once

#include <cstdint>
#include <string_view>

namespace qof::text {

// The leading decimal number of `text`: blanks, tabs and line feeds are ignored anywhere, an
// optional sign, digits, one decimal point ".", an optional exponent (E or D, with a sign);
// reading stops at the first character that cannot continue the number. No number gives 0.
double leadingNumber(std::string_view text);
double leadingNumber(std::u16string_view text);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double roundHalfEven(double value);

// roundHalfEven clamped into the range of the target type (NaN gives 0).
std::int16_t toInt16HalfEven(double value);
std::int32_t toInt32HalfEven(double value);

} // namespace qof::text
