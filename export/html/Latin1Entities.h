// HTML text of 8-bit Windows-1252 text.
#pragma once

#include <string>
#include <string_view>

namespace qof::html {

// The entity name of a character code: "quot", "amp", "lt", "gt" for 34, 38, 60, 62 and the
// HTML 4.01 Latin-1 names for 160..255; empty for every other code.
std::string_view entityName(unsigned char code);

// Each character with an entity name becomes "&name;" (ampersands included, whatever the length
// of the text), then runs of blanks go through ReplaceSpaceRuns. Everything else passes unchanged.
std::string StrToLatin1(std::string_view Text);
// The same, appended to `out`.
void appendLatin1(std::string& out, std::string_view text);

// In every run of two or more blanks the first blank stays and each further blank becomes
// "&nbsp;", except a blank that is the last character of the text.
std::string ReplaceSpaceRuns(std::string_view text);

} // namespace qof::html
