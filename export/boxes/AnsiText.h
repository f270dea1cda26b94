// Letter case of Windows-1252 text (8-bit, or the code page's characters in UTF-8 text).
#pragma once

#include <string>
#include <string_view>

namespace qof::boxes {

// Equal when they differ at most in letter case, accented and other Windows-1252 letters
// included (e, E; e-acute, E-acute; s-caron, S-caron; y-diaeresis, Y-diaeresis).
bool ansiSameText(std::string_view a, std::string_view b);

// The text in the one letter case ansiSameText compares in: ansiSameText(a, b) exactly when
// ansiFoldCase(a) == ansiFoldCase(b).
std::string ansiFoldCase(std::string_view text);

// The same for UTF-8 text: the code page's letters fold as ansiFoldCase folds them, other
// characters stay as they are; the result is UTF-8.
std::string foldCaseUtf8(std::string_view utf8);

// ASCII letters to upper case, every other byte unchanged.
std::string upperAscii(std::string_view text);

// Without the leading blanks (spaces), or without the leading and trailing ones.
std::string_view trimLeftBlanks(std::string_view text);
std::string_view trimBlanks(std::string_view text);

} // namespace qof::boxes
