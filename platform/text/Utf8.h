// Decoding UTF-8 one code point at a time: the one decoder of the program, with the rule for
// bytes that start no valid sequence (a stray continuation byte, an overlong form, a surrogate,
// a value past U+10FFFF, a sequence cut short) named by each caller.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qof::text {

enum class BadUtf8 {
    Replace,  // U+FFFD for the byte, the text read on after it (what a reader shows)
    KeepByte, // kKeptByte + the byte, a lone surrogate no text holds, that appendKeptUtf8
              // writes back as the byte (texts carried through unchanged)
    Refuse,   // no code point, `pos` left at the byte (texts that must be valid)
};

inline constexpr char32_t kKeptByte = 0xDC00;

// The code point starting at `pos` (below text.size()), moving `pos` past it. A bad byte gives
// what `policy` says: with Replace and KeepByte `pos` moves past that one byte and a value
// always comes back; with Refuse nothing comes back and `pos` stays.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos, BadUtf8 policy);

} // namespace qof::text
