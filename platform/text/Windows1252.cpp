#include "platform/text/Windows1252.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

namespace qof::text {
namespace {

// Unicode values of bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t decodeByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

bool encodeUnit(char16_t unit, char& out) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        out = static_cast<char>(unit);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) {
            out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// Units or bytes taken at once on the ASCII fast paths.
constexpr std::size_t kBlock = 16;

// A block copied out first, so that the compiler can test and convert it as a whole (stores
// into the output could otherwise change the input as far as it knows).
template <typename Unit> struct Block {
    std::make_unsigned_t<Unit> units[kBlock];

    explicit Block(const Unit* at) { std::memcpy(units, at, sizeof units); }
    bool isAscii() const {
        unsigned bits = 0;
        for (std::size_t k = 0; k < kBlock; ++k) {
            bits |= units[k];
        }
        return bits < 0x80;
    }
    template <typename Out> void copyTo(Out* out) const {
        Out converted[kBlock];
        for (std::size_t k = 0; k < kBlock; ++k) {
            converted[k] = static_cast<Out>(units[k]);
        }
        std::memcpy(out, converted, sizeof converted);
    }
};

bool isHighSurrogate(char16_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool isLowSurrogate(char16_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

void appendUtf16(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out += static_cast<char16_t>(cp);
    } else {
        cp -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (cp >> 10));
        out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
}

// Writes the UTF-8 bytes of `cp` (at most U+10FFFF) at `out`; returns how many.
std::size_t putUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        out[0] = static_cast<char>(cp);
        return 1;
    }
    if (cp < 0x800) {
        out[0] = static_cast<char>(0xC0 | (cp >> 6));
        out[1] = static_cast<char>(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (cp >> 12));
        out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (cp >> 18));
    out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (cp & 0x3F));
    return 4;
}

// The code point of the unit at text[i], a surrogate pair taken whole (i then moves to its
// second unit), a lone surrogate as U+FFFD.
char32_t codePointAt(std::u16string_view text, std::size_t& i) {
    const char16_t u = text[i];
    if (isHighSurrogate(u) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
        ++i;
        return 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i] - 0xDC00);
    }
    return isHighSurrogate(u) || isLowSurrogate(u) ? char32_t{0xFFFD} : char32_t{u};
}

} // namespace

void appendUtf8(std::string& out, char32_t cp) {
    char bytes[4];
    out.append(bytes, putUtf8(bytes, cp));
}

char16_t* decodeWindows1252(std::string_view bytes, char16_t* out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII a block at a time (the compiler widens a block in a few instructions).
        if (i + kBlock <= bytes.size()) {
            if (const Block<char> block(bytes.data() + i); block.isAscii()) {
                block.copyTo(out);
                out += kBlock;
                i += kBlock;
                continue;
            }
        }
        *out++ = decodeByte(static_cast<unsigned char>(bytes[i++]));
    }
    return out;
}

std::u16string decodeWindows1252(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    decodeWindows1252(bytes, out.data());
    return out;
}

std::string encodeWindows1252(std::u16string_view text, char replacement) {
    // Never longer than the text: a unit gives at most one byte, a pair one.
    std::string out(text.size(), '\0');
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i + kBlock <= text.size()) {
            if (const Block<char16_t> block(text.data() + i); block.isAscii()) {
                block.copyTo(out.data() + n);
                n += kBlock;
                i += kBlock - 1;
                continue;
            }
        }
        const char16_t unit = text[i];
        if (unit < 0x80) {
            out[n++] = static_cast<char>(unit);
            continue;
        }
        char c = 0;
        if (encodeUnit(unit, c)) {
            out[n++] = c;
            continue;
        }
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            ++i;
        }
        out[n++] = replacement;
    }
    out.resize(n);
    return out;
}

bool fitsWindows1252(std::u16string_view text) {
    char c = 0;
    for (const char16_t unit : text) {
        if (!encodeUnit(unit, c)) {
            return false;
        }
    }
    return true;
}

std::optional<char> windows1252Byte(char16_t unit) {
    char c = 0;
    if (encodeUnit(unit, c)) {
        return c;
    }
    return std::nullopt;
}

std::optional<std::string> utf8AsWindows1252(std::string_view utf8) {
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::string(utf8);
    }
    const std::u16string units = utf8ToUtf16(utf8);
    if (!fitsWindows1252(units)) {
        return std::nullopt;
    }
    return encodeWindows1252(units);
}

std::u16string decodeUtf16Le(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i]);
        const auto hi = static_cast<unsigned char>(bytes[i + 1]);
        out += static_cast<char16_t>(lo | (hi << 8));
    }
    return out;
}

std::string encodeUtf16Le(std::u16string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char16_t u : text) {
        out += static_cast<char>(u & 0xFF);
        out += static_cast<char>(u >> 8);
    }
    return out;
}

std::u16string utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        appendUtf16(out, *nextCodePoint(utf8, i, BadUtf8::Replace));
    }
    return out;
}

std::string utf16ToUtf8(std::u16string_view text) {
    // Measured first and written into a string of that size: no check of the room per byte, and
    // no spare capacity kept by the result.
    std::size_t size = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 0x80) {
            const char32_t cp = codePointAt(text, i);
            // Each unit is counted once already: two bytes add one; three bytes, and a pair's
            // four, add two.
            size += cp < 0x800 ? 1 : 2;
        }
    }
    std::string out(size, '\0');
    char* at = out.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < 0x80) {
            *at++ = static_cast<char>(text[i]);
        } else {
            at += putUtf8(at, codePointAt(text, i));
        }
    }
    return out;
}

} // namespace qof::text
