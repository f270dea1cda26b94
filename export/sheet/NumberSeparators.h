// The user's decimal and thousands separators, as Windows-1252 text (one character each, the
// thousands separator empty when the locale has none).
#pragma once

#include <string>

namespace qof::sheet {

struct NumberSeparators {
    std::string Decimal = ".";
    std::string Thousands;

    // The user's separators (qof::text::userNumberSeparators), in Windows-1252.
    static NumberSeparators fromUserLocale();
};

} // namespace qof::sheet
