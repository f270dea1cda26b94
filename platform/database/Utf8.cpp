#include "platform/database/Utf8.h"

#include "platform/text/Windows1252.h"

namespace qof::database::utf8 {

char32_t next(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    std::size_t extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    } else {
        ++pos;
        return InvalidByte + lead;
    }
    if (pos + extra >= text.size()) { // sequence cut short by the end of the text
        ++pos;
        return InvalidByte + lead;
    }
    for (std::size_t i = 1; i <= extra; ++i) {
        const auto byte = static_cast<unsigned char>(text[pos + i]);
        if ((byte & 0xC0) != 0x80) {
            ++pos;
            return InvalidByte + lead;
        }
        value = (value << 6) | (byte & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return InvalidByte + lead;
    }
    pos += extra + 1;
    return value;
}

void append(std::string& out, char32_t c) {
    if (c >= InvalidByte + 0x80 && c <= InvalidByte + 0xFF) {
        out += static_cast<char>(c - InvalidByte);
    } else {
        text::appendUtf8(out, c);
    }
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < text.size(); ++count) {
        next(text, pos);
    }
    return count;
}

std::size_t offsetOf(std::string_view text, std::size_t index) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < index && pos < text.size(); ++i) {
        next(text, pos);
    }
    return pos;
}

} // namespace qof::database::utf8
