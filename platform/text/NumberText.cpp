#include "platform/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qof::text {
namespace {

bool isIgnoredBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

template <typename CharT> double parseLeading(std::basic_string_view<CharT> text) {
    // Collect the number's characters without blanks, then convert once; this keeps the
    // decimal conversion exact (from_chars) instead of accumulating digits in floating point.
    std::string number;
    std::size_t i = 0;
    auto peek = [&]() -> char16_t {
        while (i < text.size() && isIgnoredBlank(static_cast<char16_t>(text[i]))) {
            ++i;
        }
        return i < text.size() ? static_cast<char16_t>(text[i]) : u'\0';
    };
    char16_t c = peek();
    if (c == u'+' || c == u'-') {
        number += static_cast<char>(c);
        ++i;
        c = peek();
    }
    bool digits = false;
    while (c >= u'0' && c <= u'9') {
        number += static_cast<char>(c);
        digits = true;
        ++i;
        c = peek();
    }
    if (c == u'.') {
        number += '.';
        ++i;
        c = peek();
        while (c >= u'0' && c <= u'9') {
            number += static_cast<char>(c);
            digits = true;
            ++i;
            c = peek();
        }
    }
    if (!digits) {
        return 0.0;
    }
    if (c == u'e' || c == u'E' || c == u'd' || c == u'D') {
        std::string exponent = "e";
        ++i;
        c = peek();
        if (c == u'+' || c == u'-') {
            exponent += static_cast<char>(c);
            ++i;
            c = peek();
        }
        bool exponentDigits = false;
        while (c >= u'0' && c <= u'9' && exponent.size() < 12) {
            exponent += static_cast<char>(c);
            exponentDigits = true;
            ++i;
            c = peek();
        }
        if (exponentDigits) {
            number += exponent;
        }
    }
    // from_chars reads the decimal point whatever the C library's locale (strtod would take
    // "12.5" for 12 under pt_BR); it takes no "+".
    const char* first = number.data() + (number.front() == '+' ? 1 : 0);
    double value = 0.0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    return error == std::errc() && std::isfinite(value) ? value : 0.0;
}

template <typename Int> Int clampRounded(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    const double r = roundHalfEven(value);
    if (r <= static_cast<double>(std::numeric_limits<Int>::min())) {
        return std::numeric_limits<Int>::min();
    }
    if (r >= static_cast<double>(std::numeric_limits<Int>::max())) {
        return std::numeric_limits<Int>::max();
    }
    return static_cast<Int>(r);
}

} // namespace

double leadingNumber(std::string_view text) {
    return parseLeading(text);
}
double leadingNumber(std::u16string_view text) {
    return parseLeading(text);
}

double roundHalfEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double floorValue = std::floor(value);
    const double diff = value - floorValue;
    if (diff > 0.5) {
        return floorValue + 1.0;
    }
    if (diff < 0.5) {
        return floorValue;
    }
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

std::int16_t toInt16HalfEven(double value) {
    return clampRounded<std::int16_t>(value);
}
std::int32_t toInt32HalfEven(double value) {
    return clampRounded<std::int32_t>(value);
}

} // namespace qof::text
