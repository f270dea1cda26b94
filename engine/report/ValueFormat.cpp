#include "engine/report/ValueFormat.h"

#include <QString>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace qof::report {
namespace {

// The number a value stands for: integers and doubles, and texts that are wholly a number.
bool numberOf(const database::Value& value, double& number) {
    switch (value.type()) {
    case database::Value::Type::Integer:
    case database::Value::Type::Double:
        number = value.toDouble();
        return std::isfinite(number);
    case database::Value::Type::Text: {
        const std::string text = value.toString();
        if (text.empty()) {
            return false;
        }
        char* end = nullptr;
        errno = 0;
        number = std::strtod(text.c_str(), &end);
        return errno == 0 && end == text.c_str() + text.size() && std::isfinite(number);
    }
    case database::Value::Type::Null:
        break;
    }
    return false;
}

std::string groupThousands(const std::string& digits) {
    std::string out;
    const std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i != 0 && (i - first) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

std::string formatNumber(double number, std::string_view pattern) {
    const std::size_t begin = pattern.find_first_of("0#.,");
    const std::size_t end = pattern.find_last_of("0#.,") + 1;
    const std::string_view prefix = pattern.substr(0, begin);
    const std::string_view suffix = pattern.substr(end);
    const std::string_view body = pattern.substr(begin, end - begin);

    const std::size_t point = body.find('.');
    const std::string_view integerPart = body.substr(0, point);
    const std::string_view decimalPart =
        point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
    int minimumInteger = 0;
    for (const char c : integerPart) {
        minimumInteger += c == '0' ? 1 : 0;
    }
    int requiredDecimals = 0;
    int decimals = 0;
    for (const char c : decimalPart) {
        if (c == '0' || c == '#') {
            ++decimals;
            // Zeros after a # are written only when needed, as the # before them.
            requiredDecimals += c == '0' && requiredDecimals == decimals - 1 ? 1 : 0;
        }
    }
    const bool grouped = integerPart.find(',') != std::string_view::npos;

    // glibc prints the exact binary value rounded to nearest, ties to even.
    const double magnitude = std::fabs(number);
    std::string text(
        static_cast<std::size_t>(std::snprintf(nullptr, 0, "%.*f", decimals, magnitude)), '\0');
    std::snprintf(text.data(), text.size() + 1, "%.*f", decimals, magnitude);
    std::string integerDigits = text.substr(0, text.find('.'));
    std::string decimalDigits = decimals > 0 ? text.substr(text.find('.') + 1) : std::string();
    while (static_cast<int>(decimalDigits.size()) > requiredDecimals &&
           decimalDigits.back() == '0') {
        decimalDigits.pop_back();
    }
    integerDigits.erase(0, integerDigits.find_first_not_of('0'));
    if (static_cast<int>(integerDigits.size()) < minimumInteger) {
        integerDigits.insert(0, static_cast<std::size_t>(minimumInteger) - integerDigits.size(),
                             '0');
    }
    const bool zero = integerDigits.find_first_not_of('0') == std::string::npos &&
                      decimalDigits.find_first_not_of('0') == std::string::npos;

    std::string out(prefix);
    if (number < 0 && !zero) {
        out += '-';
    }
    out += grouped ? groupThousands(integerDigits) : integerDigits;
    if (!decimalDigits.empty()) {
        out += '.';
        out += decimalDigits;
    }
    out += suffix;
    return out;
}

} // namespace

std::string formatValue(const database::Value& value, std::string_view formato) {
    if (value.isNull()) {
        return {};
    }
    if (formato == ">") {
        return QString::fromStdString(value.toString()).toUpper().toStdString();
    }
    if (formato == "<") {
        return QString::fromStdString(value.toString()).toLower().toStdString();
    }
    double number = 0;
    if (formato.find_first_of("0#") != std::string_view::npos && numberOf(value, number)) {
        return formatNumber(number, formato);
    }
    return value.toString();
}

} // namespace qof::report
