#include "export/boxes/AnsiText.h"

#include "platform/text/Windows1252.h"

#include <algorithm>

namespace qof::boxes {
namespace {

unsigned char foldCase(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return static_cast<unsigned char>(c - 0x20);
    }
    switch (c) {
    case 0x9A: // s caron
    case 0x9C: // oe
    case 0x9E: // z caron
        return static_cast<unsigned char>(c - 0x10);
    case 0xFF: // y diaeresis
        return 0x9F;
    default:
        return c;
    }
}

} // namespace

bool ansiSameText(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return foldCase(static_cast<unsigned char>(x)) == foldCase(static_cast<unsigned char>(y));
    });
}

std::string ansiFoldCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        c = static_cast<char>(foldCase(static_cast<unsigned char>(c)));
    }
    return folded;
}

std::string foldCaseUtf8(std::string_view utf8) {
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return ansiFoldCase(utf8);
    }
    std::u16string units = text::utf8ToUtf16(utf8);
    for (char16_t& unit : units) {
        if (const std::optional<char> byte = text::windows1252Byte(unit)) {
            const char folded = static_cast<char>(foldCase(static_cast<unsigned char>(*byte)));
            text::decodeWindows1252(std::string_view(&folded, 1), &unit);
        }
    }
    return text::utf16ToUtf8(units);
}

std::string upperAscii(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return upper;
}

std::string_view trimLeftBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view trimBlanks(std::string_view text) {
    text = trimLeftBlanks(text);
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

} // namespace qof::boxes
