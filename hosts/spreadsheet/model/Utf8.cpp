#include "hosts/spreadsheet/model/Utf8.h"

#include "platform/text/Utf8.h"

namespace qof::sheethost::utf8 {

std::optional<char32_t> next(std::string_view text, std::size_t& pos) {
    return text::nextCodePoint(text, pos, text::BadUtf8::Refuse);
}

bool isValid(std::string_view text) {
    return utf16Length(text).has_value();
}

std::optional<std::size_t> utf16Length(std::string_view text) {
    std::size_t units = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            ++units;
            continue;
        }
        const auto cp = next(text, pos);
        if (!cp) {
            return std::nullopt;
        }
        units += *cp >= 0x10000 ? 2 : 1;
    }
    return units;
}

} // namespace qof::sheethost::utf8
