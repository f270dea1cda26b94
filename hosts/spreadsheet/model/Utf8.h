// UTF-8 checks of the model (texts are UTF-8 throughout; the application counts lengths in
// UTF-16 units). Encoding is qof::text::appendUtf8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qof::sheethost::utf8 {

// The code point starting at `pos`, advancing `pos`; nullopt (pos unchanged) for an invalid,
// overlong or surrogate sequence.
std::optional<char32_t> next(std::string_view text, std::size_t& pos);
bool isValid(std::string_view text);
// Length in UTF-16 units; nullopt for invalid UTF-8.
std::optional<std::size_t> utf16Length(std::string_view text);

} // namespace qof::sheethost::utf8
