// Walking UTF-8 text one code point at a time (database layer only).
#pragma once

#include "platform/text/Utf8.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qof::database::utf8 {

// Texts of the database are carried through unchanged, invalid bytes too: a byte b that starts
// no valid UTF-8 sequence decodes as InvalidByte + b (text::BadUtf8::KeepByte, a surrogate
// value, so never a real character) and append() encodes it back to itself.
inline constexpr char32_t InvalidByte = text::kKeptByte;

// Decodes the code point at `pos` and moves `pos` past it. `pos` must be below text.size().
char32_t next(std::string_view text, std::size_t& pos);
void append(std::string& out, char32_t codePoint);
// Code points in `text` (each invalid byte counts as one).
std::size_t length(std::string_view text);
// Byte offset of code point `index` (text.size() when the text is shorter).
std::size_t offsetOf(std::string_view text, std::size_t index);

} // namespace qof::database::utf8
