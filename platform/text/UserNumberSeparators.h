// The user's decimal and thousands separators, from the LC_NUMERIC settings of the environment
// (LC_ALL, LC_NUMERIC, LANG), whatever locale the process itself has set. The export writer and
// the spreadsheet host both read them here, so a format one builds is the notation the other
// expects.
#pragma once

#include <string>

namespace qof::text {

struct UserNumberSeparators {
    // One Windows-1252 character each; `thousands1252` is empty when the locale has none. A
    // separator the code page cannot hold (U+202F, for one) is U+00A0.
    std::string decimal1252 = ".";
    std::string thousands1252;
    // The same characters in UTF-8.
    std::string decimalUtf8 = ".";
    std::string thousandsUtf8;
};

// A locale that cannot be loaded gives the C locale's "." and no thousands separator.
UserNumberSeparators userNumberSeparators();

} // namespace qof::text
