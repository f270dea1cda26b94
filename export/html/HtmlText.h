// HTML and CSS text of UTF-8 text, in the writer's 8-bit document: the characters of Windows-1252
// as its bytes, every other character as a reference the reader turns back into it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qof::html {

// Text within Windows-1252 goes through appendLatin1 exactly as its 8-bit form would; in other
// text each character the code page lacks becomes a numeric character reference ("&#26481;"),
// and the code page's characters are escaped and blanks are replaced as appendLatin1 does.
void appendHtmlText(std::string& out, std::string_view utf8);
// The same, as a new string.
std::string htmlText(std::string_view utf8);

// The decimal digits of `n`, with a minus sign when negative, whatever the locale.
void appendDecimal(std::string& out, std::int64_t n);

// Raw HTML a client gives (a title, a meta tag's content): the Windows-1252 bytes of the
// characters the code page holds, unescaped, and a numeric character reference for each other
// character.
std::string htmlRawText(std::string_view utf8);

// A name for a declaration of the style sheet (where character references are not read): its
// Windows-1252 bytes, with each character the code page lacks as a CSS escape of six hex digits
// ("\00684C").
std::string cssText(std::string_view utf8);

} // namespace qof::html
