#include "platform/text/Windows1252.h"

#include "platform/text/Utf8.h"

#include <algorithm>
#include <array>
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

template <typename Unit> bool isAsciiBlock(const Unit* at) {
    unsigned bits = 0;
    for (std::size_t k = 0; k < kBlock; ++k) {
        bits |= static_cast<std::make_unsigned_t<Unit>>(at[k]);
    }
    return bits < 0x80;
}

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

} // namespace

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

char16_t* decodeWindows1252(std::string_view bytes, char16_t* out) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Runs of ASCII a block at a time (the compiler widens a block in a few instructions).
        if (i + kBlock <= bytes.size() && isAsciiBlock(bytes.data() + i)) {
            for (std::size_t k = 0; k < kBlock; ++k) {
                out[k] = static_cast<unsigned char>(bytes[i + k]);
            }
            out += kBlock;
            i += kBlock;
            continue;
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
        if (i + kBlock <= text.size() && isAsciiBlock(text.data() + i)) {
            for (std::size_t k = 0; k < kBlock; ++k) {
                out[n + k] = static_cast<char>(text[i + k]);
            }
            n += kBlock;
            i += kBlock - 1;
            continue;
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
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (isHighSurrogate(u) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (isHighSurrogate(u) || isLowSurrogate(u)) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

} // namespace qof::text
