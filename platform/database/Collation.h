// Text comparison as the programs' users expect it in Portuguese.
#pragma once

#include <string>
#include <string_view>

namespace qof::database {

// Compares UTF-8 texts blind to letter case and accents, in the order of the Portuguese
// alphabet: "Águas Mornas" < "Balneário Camboriú", "Içara" among the I's, "ç" as "c". Letters
// with accents compare as their base letter (ß as "ss", æ as "ae", œ as "oe"); other characters
// compare by code point; bytes that are not UTF-8 compare as themselves. Negative, zero or
// positive as a is before, equal to or after b.
int comparePortuguese(std::string_view a, std::string_view b);

// The texts as comparePortuguese sees them: base letters in lower case ("Água" -> "agua").
std::string foldPortuguese(std::string_view text);

// Jet's UCase / LCase: letter case of ASCII, Latin-1 and Latin Extended-A letters changed, the
// rest copied.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

} // namespace qof::database
