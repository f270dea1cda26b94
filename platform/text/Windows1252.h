// Conversions between the 8-bit Windows-1252 code page, UTF-16 and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qof::text {

// Every byte maps to one UTF-16 unit. The five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, as Windows does.
std::u16string decodeWindows1252(std::string_view bytes);
// The same into `out`, which has room for bytes.size() units; returns the end of what it wrote.
char16_t* decodeWindows1252(std::string_view bytes, char16_t* out);

// Characters the code page lacks (surrogate pairs count as one character) become `replacement`.
std::string encodeWindows1252(std::u16string_view text, char replacement = '?');
// True when every character of `text` is one the code page holds.
bool fitsWindows1252(std::u16string_view text);

// The code page's byte of one UTF-16 unit, or none when the code page lacks it (surrogates
// included).
std::optional<char> windows1252Byte(char16_t unit);
// The Windows-1252 bytes of UTF-8 text when the code page holds every character of it.
std::optional<std::string> utf8AsWindows1252(std::string_view utf8);

// UTF-16LE bytes to UTF-16 units; an odd trailing byte is dropped.
std::u16string decodeUtf16Le(std::string_view bytes);
std::string encodeUtf16Le(std::u16string_view text);

// UTF-8 <-> UTF-16. Invalid UTF-8 sequences and lone surrogates become U+FFFD.
std::u16string utf8ToUtf16(std::string_view utf8);
std::string utf16ToUtf8(std::u16string_view text);

// Appends the UTF-8 bytes of code point `cp` (at most U+10FFFF).
void appendUtf8(std::string& out, char32_t cp);

inline std::string windows1252ToUtf8(std::string_view bytes) {
    return utf16ToUtf8(decodeWindows1252(bytes));
}
inline std::string utf8ToWindows1252(std::string_view utf8, char replacement = '?') {
    return encodeWindows1252(utf8ToUtf16(utf8), replacement);
}

} // namespace qof::text
