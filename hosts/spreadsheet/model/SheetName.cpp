#include "hosts/spreadsheet/model/SheetName.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Utf8.h"
#include "platform/text/Windows1252.h"

namespace qof::sheethost {
namespace {

constexpr std::size_t kMaxNameLength = 31;
constexpr std::string_view kForbidden = ":\\/?*[]";

// Simple lower-case mapping of the letters names are likely to hold: Latin (Basic, Latin-1,
// Extended-A), Greek and Cyrillic capitals.
char32_t foldCase(char32_t c) {
    if (c >= 'A' && c <= 'Z') {
        return c + 0x20;
    }
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    if (c >= 0x100 && c <= 0x17F) {
        if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) {
            return c == 0x130 ? U'i' : c;
        }
        const bool oddLower = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        if (oddLower) {
            return (c % 2 == 1) ? c + 1 : c;
        }
        if (c == 0x178) {
            return 0xFF;
        }
        return (c % 2 == 0) ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3AB && c != 0x3A2) {
        return c + 0x20;
    }
    if (c >= 0x410 && c <= 0x42F) {
        return c + 0x20;
    }
    if (c >= 0x400 && c <= 0x40F) {
        return c + 0x50;
    }
    return c;
}

} // namespace

std::string quotedSheetName(std::string_view name) {
    std::string text = "\"";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            static constexpr char kHex[] = "0123456789ABCDEF";
            text += "\\x";
            text += kHex[byte >> 4];
            text += kHex[byte & 0xF];
        } else {
            text += c;
        }
    }
    return text + "\"";
}

void checkSheetName(std::string_view name) {
    const auto length = utf8::utf16Length(name);
    if (!length) {
        throw SheetError("the sheet name is not valid UTF-8 text");
    }
    if (*length == 0) {
        throw SheetError("a sheet name cannot be empty");
    }
    if (*length > kMaxNameLength) {
        throw SheetError("the sheet name " + quotedSheetName(name) + " has " +
                         std::to_string(*length) + " characters; a sheet name has at most 31");
    }
    const std::size_t bad = name.find_first_of(kForbidden);
    if (bad != std::string_view::npos) {
        throw SheetError("the sheet name " + quotedSheetName(name) + " holds \"" + name[bad] +
                         "\", which a sheet name cannot hold (none of : \\ / ? * [ ])");
    }
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) {
            throw SheetError("the sheet name " + quotedSheetName(name) +
                             " holds a control character, which a sheet name cannot hold");
        }
    }
    if (name.front() == '\'' || name.back() == '\'') {
        throw SheetError("the sheet name " + quotedSheetName(name) +
                         " starts or ends with an apostrophe, which a sheet name cannot do");
    }
}

std::string foldSheetName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        const auto cp = utf8::next(name, pos);
        if (!cp) {
            folded += name[pos++]; // invalid bytes compare as themselves
            continue;
        }
        qof::text::appendUtf8(folded, foldCase(*cp));
    }
    return folded;
}

bool sameSheetName(std::string_view a, std::string_view b) {
    return foldSheetName(a) == foldSheetName(b);
}

} // namespace qof::sheethost
