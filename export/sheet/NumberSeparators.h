// The user's decimal and thousands separators, as Windows-1252 text (one character each, the
// thousands separator empty when the locale has none).
#pragma once

#include <string>

namespace qof::sheet {

struct NumberSeparators {
    std::string Decimal = ".";
    std::string Thousands;

    // From LC_NUMERIC of the environment (LC_ALL, LC_NUMERIC, LANG), whatever the process's own
    // locale is. A separator the code page cannot hold (U+202F, for one) becomes U+00A0; a
    // locale that cannot be loaded gives the C locale's "." and none.
    static NumberSeparators fromUserLocale();
};

} // namespace qof::sheet
