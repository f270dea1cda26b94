#include "platform/database/Utf8.h"

#include "platform/text/Utf8.h"
#include "platform/text/Windows1252.h"

namespace qof::database::utf8 {

char32_t next(std::string_view text, std::size_t& pos) {
    return *text::nextCodePoint(text, pos, text::BadUtf8::KeepByte);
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
