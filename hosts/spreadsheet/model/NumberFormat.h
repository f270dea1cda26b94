// Number formats. The file holds locale-free codes ("#,##0.00": "." decimal point, ","
// thousands separator); users and the writer give them in their locale's notation, with the
// decimal and thousands separators of LC_NUMERIC ("#.##0,00" under pt_BR). Quoted text,
// backslash escapes and [brackets] pass unchanged.
#pragma once

#include <string>
#include <string_view>

namespace qof::sheethost {

struct NumberSeparators {
    std::string decimal = ".";
    std::string thousands = ",";
    // The user's separators (qof::text::userNumberSeparators, in UTF-8), whatever locale the
    // process has set; a locale without a thousands separator counts as ",".
    static NumberSeparators fromUserLocale();
};

// Locale notation -> file code. Throws SheetError when the text is no valid format (longer
// than 255 characters, an unclosed quote or bracket, a trailing backslash, over four sections).
std::string formatCodeFromLocale(std::string_view localeNotation, const NumberSeparators& locale);
// File code -> locale notation (for reading NumberFormat back).
std::string localeNotationFromCode(std::string_view code, const NumberSeparators& locale);
// Throws SheetError when `code` is no valid locale-free format code.
void checkFormatCode(std::string_view code);

} // namespace qof::sheethost
