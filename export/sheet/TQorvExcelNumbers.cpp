// Number detection of cell texts under the user's separators, and the format that shows the
// number as typed.
#include "export/sheet/TQorvExcel.h"

#include <charconv>

namespace qof::sheet {
namespace {

bool isSeparator(char c, const std::string& separator) {
    return !separator.empty() && c == separator[0];
}

// Thousands separators stand only between groups of exactly three digits left of the decimal
// separator, after a first group of one to three digits that starts with 0 only when it is "0":
// "04.01.2027", "192.168.0.1" and "0012.5" are texts, not numbers with the separators dropped.
bool thousandsSeparatorsGroupDigits(const std::string& text, const NumberSeparators& separators) {
    const std::size_t decimal =
        separators.Decimal.empty() ? std::string::npos : text.find(separators.Decimal[0]);
    const std::size_t integerEnd = decimal == std::string::npos ? text.size() : decimal;
    if (text.find_first_of(separators.Thousands, integerEnd) != std::string::npos) {
        return false;
    }
    std::size_t groupStart = 0;
    bool grouped = false;
    for (std::size_t i = 0; i <= integerEnd; ++i) {
        if (i < integerEnd && !isSeparator(text[i], separators.Thousands)) {
            continue;
        }
        const std::size_t length = i - groupStart;
        if (i < integerEnd || grouped) {
            const bool first = groupStart == 0;
            const bool fits =
                first ? length >= 1 && length <= 3 && (text[0] != '0' || length == 1) : length == 3;
            if (!fits) {
                return false;
            }
            grouped = true;
        }
        groupStart = i + 1;
    }
    return true;
}

} // namespace

std::optional<ParsedNumber> TQorvExcel::TryParseNumber(const std::string& text) const {
    if (text.empty()) {
        return std::nullopt;
    }
    // Digits and the two separators only: signs, blanks, currency and exponents make text.
    std::string plain;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            plain += c;
        } else if (isSeparator(c, Separators.Decimal)) {
            plain += '.';
        } else if (!isSeparator(c, Separators.Thousands)) {
            return std::nullopt;
        }
    }
    if (!thousandsSeparatorsGroupDigits(text, Separators)) {
        return std::nullopt;
    }
    // Two decimal separators or a separator alone do not convert.
    ParsedNumber number;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] =
        std::from_chars(plain.data(), end, number.Value, std::chars_format::fixed);
    if (plain.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    number.Format = BuildNumberFormat(text);
    return number;
}

std::string TQorvExcel::BuildNumberFormat(const std::string& text) const {
    const std::string& D = Separators.Decimal;
    const std::string& T = Separators.Thousands;
    std::string result;
    const std::size_t d = D.empty() ? std::string::npos : text.rfind(D[0]);
    if (d != std::string::npos) {
        result = D + std::string(text.size() - d - 1, '0');
    }
    std::size_t t = 0;
    for (char c : text) {
        t += isSeparator(c, T) ? 1 : 0;
    }
    if (t == 0) {
        return "0" + result;
    }
    // "#T##" for each further separator before "#T##0" and the decimals, written front to back.
    std::string format;
    format.reserve((t + 1) * (T.size() + 3) + result.size());
    for (std::size_t j = 2; j <= t; ++j) {
        format += '#';
        format += T;
        format += "##";
    }
    format += '#';
    format += T;
    format += "##0";
    format += result;
    return format;
}

} // namespace qof::sheet
