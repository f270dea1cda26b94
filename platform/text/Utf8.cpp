#include "platform/text/Utf8.h"

namespace qof::text {
namespace {

struct Sequence {
    char32_t codePoint;
    std::size_t length;
};

// The valid sequence at `pos`, if there is one.
std::optional<Sequence> sequenceAt(std::string_view text, std::size_t pos) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        return Sequence{lead, 1};
    }
    std::size_t extra = 0;
    char32_t value = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
    } else {
        return std::nullopt;
    }
    if (pos + extra >= text.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const unsigned char next = byte(pos + i);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (next & 0x3F);
    }
    static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
    if (value < kMinimum[extra] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return Sequence{value, extra + 1};
}

} // namespace

std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& pos, BadUtf8 policy) {
    if (const auto sequence = sequenceAt(text, pos)) {
        pos += sequence->length;
        return sequence->codePoint;
    }
    switch (policy) {
    case BadUtf8::Replace:
        ++pos;
        return U'\uFFFD';
    case BadUtf8::KeepByte:
        return kKeptByte + static_cast<unsigned char>(text[pos++]);
    case BadUtf8::Refuse:
        break;
    }
    return std::nullopt;
}

} // namespace qof::text
