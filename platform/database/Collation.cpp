#include "platform/database/Collation.h"

#include "platform/database/Utf8.h"

#include <array>

namespace qof::database {

namespace {

// Base letters of U+00C0..U+00FF, lower case; "" keeps the character ("×", "÷").
constexpr std::array<const char*, 64> kLatin1Base = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// Base letters of Latin Extended-A (U+0100..U+017F) by ranges of code points.
struct BaseRange {
    char32_t last;
    const char* base;
};
constexpr std::array<BaseRange, 22> kExtendedABase = {{
    {0x0105, "a"}, {0x010D, "c"},  {0x0111, "d"}, {0x011B, "e"}, {0x0123, "g"}, {0x0127, "h"},
    {0x0131, "i"}, {0x0133, "ij"}, {0x0135, "j"}, {0x0138, "k"}, {0x0142, "l"}, {0x014B, "n"},
    {0x0151, "o"}, {0x0153, "oe"}, {0x0159, "r"}, {0x0161, "s"}, {0x0167, "t"}, {0x0173, "u"},
    {0x0175, "w"}, {0x0178, "y"},  {0x017E, "z"}, {0x017F, "s"},
}};

// The base letters of `c`, or null when `c` folds to itself.
const char* baseOf(char32_t c) {
    if (c >= 0xC0 && c <= 0xFF) {
        const char* base = kLatin1Base[c - 0xC0];
        return *base != '\0' ? base : nullptr;
    }
    if (c >= 0x100 && c <= 0x17F) {
        for (const auto& range : kExtendedABase) {
            if (c <= range.last) {
                return range.base;
            }
        }
    }
    return nullptr;
}

// Yields the folded code points of a text one by one (a letter may fold to two).
class FoldedText {
public:
    explicit FoldedText(std::string_view text) : m_text(text) {}

    bool atEnd() const { return *m_pending == '\0' && m_pos >= m_text.size(); }

    char32_t next() {
        if (*m_pending != '\0') {
            return static_cast<unsigned char>(*m_pending++);
        }
        const char32_t c = utf8::next(m_text, m_pos);
        if (c >= 'A' && c <= 'Z') {
            return c + ('a' - 'A');
        }
        if (const char* base = baseOf(c)) {
            m_pending = base + 1;
            return static_cast<unsigned char>(*base);
        }
        return c;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    const char* m_pending = "";
};

// Case pairs: upper and lower code point.
char32_t toUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') {
        return c - ('a' - 'A');
    }
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return c - 0x20;
    }
    if (c == 0xFF) {
        return 0x178;
    }
    if ((c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14A && c <= 0x177)) {
        return (c & 1) != 0 ? c - 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) == 0 ? c - 1 : c;
    }
    return c;
}

char32_t toLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + ('a' - 'A');
    }
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return c + 0x20;
    }
    if (c == 0x178) {
        return 0xFF;
    }
    if ((c >= 0x100 && c <= 0x137 && c != 0x130 && c != 0x131) || (c >= 0x14A && c <= 0x177)) {
        return (c & 1) == 0 ? c + 1 : c;
    }
    if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) {
        return (c & 1) != 0 ? c + 1 : c;
    }
    return c;
}

template <typename Map> std::string mapCase(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        utf8::append(out, map(utf8::next(text, pos)));
    }
    return out;
}

} // namespace

int comparePortuguese(std::string_view a, std::string_view b) {
    FoldedText left(a);
    FoldedText right(b);
    while (!left.atEnd() && !right.atEnd()) {
        const char32_t x = left.next();
        const char32_t y = right.next();
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    if (left.atEnd() == right.atEnd()) {
        return 0;
    }
    return left.atEnd() ? -1 : 1;
}

std::string foldPortuguese(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (FoldedText folded(text); !folded.atEnd();) {
        utf8::append(out, folded.next());
    }
    return out;
}

std::string upperCase(std::string_view text) {
    return mapCase(text, toUpper);
}
std::string lowerCase(std::string_view text) {
    return mapCase(text, toLower);
}

} // namespace qof::database
