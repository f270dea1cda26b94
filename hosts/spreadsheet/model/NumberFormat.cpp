#include "hosts/spreadsheet/model/NumberFormat.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Utf8.h"
#include "platform/text/UserNumberSeparators.h"

namespace qof::sheethost {
namespace {

constexpr std::size_t kMaxFormatLength = 255;
constexpr int kMaxSections = 4;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text.substr(0, 60)) + (text.size() > 60 ? "...\"" : "\"");
}

[[noreturn]] void refuse(std::string_view format, const std::string& why) {
    throw SheetError("the number format " + quoted(format) + " is refused: " + why);
}

// Walks a format, copying quoted texts, escapes and brackets unchanged and handing every
// other piece to `plain`, which appends its translation to `out`.
template <typename Plain> std::string translate(std::string_view format, Plain plain) {
    if (!utf8::isValid(format)) {
        throw SheetError("the number format is not valid UTF-8 text");
    }
    if (*utf8::utf16Length(format) > kMaxFormatLength) {
        refuse(format, "a number format has at most 255 characters");
    }
    for (const char c : format) {
        if (static_cast<unsigned char>(c) < 0x20) {
            refuse(format, "it holds a control character, which a number format cannot hold");
        }
    }
    std::string out;
    out.reserve(format.size());
    int sections = 1;
    std::size_t pos = 0;
    const auto copyCodePoint = [&](const char* what) {
        if (pos >= format.size()) {
            refuse(format, std::string("it ends with ") + what + " that has no character after it");
        }
        const std::size_t start = pos;
        utf8::next(format, pos);
        out.append(format.substr(start, pos - start));
    };
    while (pos < format.size()) {
        const char c = format[pos];
        if (c == '"') {
            const std::size_t close = format.find('"', pos + 1);
            if (close == std::string_view::npos) {
                refuse(format, "a quoted text is not closed");
            }
            out.append(format.substr(pos, close - pos + 1));
            pos = close + 1;
        } else if (c == '[') {
            const std::size_t close = format.find(']', pos + 1);
            if (close == std::string_view::npos) {
                refuse(format, "a \"[\" is not closed by \"]\"");
            }
            out.append(format.substr(pos, close - pos + 1));
            pos = close + 1;
        } else if (c == '\\' || c == '_' || c == '*') {
            out += c;
            ++pos;
            copyCodePoint(c == '\\' ? "a backslash" : c == '_' ? "\"_\"" : "\"*\"");
        } else if (c == ';') {
            if (++sections > kMaxSections) {
                refuse(format, "a number format has at most four sections");
            }
            out += c;
            ++pos;
        } else {
            pos = plain(format, pos, out);
        }
    }
    return out;
}

bool startsWith(std::string_view text, std::size_t pos, const std::string& prefix) {
    return !prefix.empty() && text.substr(pos, prefix.size()) == prefix;
}

std::size_t copyOne(std::string_view text, std::size_t pos, std::string& out) {
    const std::size_t start = pos;
    utf8::next(text, pos);
    out.append(text.substr(start, pos - start));
    return pos;
}

} // namespace

NumberSeparators NumberSeparators::fromUserLocale() {
    const text::UserNumberSeparators user = text::userNumberSeparators();
    NumberSeparators separators;
    separators.decimal = user.decimalUtf8;
    if (!user.thousandsUtf8.empty()) {
        separators.thousands = user.thousandsUtf8;
    }
    return separators;
}

std::string formatCodeFromLocale(std::string_view notation, const NumberSeparators& locale) {
    if (notation.empty()) {
        return "General";
    }
    std::string code =
        translate(notation, [&](std::string_view text, std::size_t pos, std::string& out) {
            if (startsWith(text, pos, locale.decimal)) {
                out += '.';
                return pos + locale.decimal.size();
            }
            if (startsWith(text, pos, locale.thousands)) {
                out += ',';
                return pos + locale.thousands.size();
            }
            if (text[pos] == '.' || text[pos] == ',') {
                // Not a separator in this locale: a literal character.
                out += '\\';
                out += text[pos];
                return pos + 1;
            }
            return copyOne(text, pos, out);
        });
    // Literal points and commas gain a backslash in the file's notation.
    if (*utf8::utf16Length(code) > kMaxFormatLength) {
        refuse(notation, "in the file's notation it would have more than 255 characters");
    }
    return code;
}

std::string localeNotationFromCode(std::string_view code, const NumberSeparators& locale) {
    return translate(code, [&](std::string_view text, std::size_t pos, std::string& out) {
        if (text[pos] == '.') {
            out += locale.decimal;
            return pos + 1;
        }
        if (text[pos] == ',') {
            out += locale.thousands;
            return pos + 1;
        }
        return copyOne(text, pos, out);
    });
}

void checkFormatCode(std::string_view code) {
    translate(code, [](std::string_view text, std::size_t pos, std::string& out) {
        return copyOne(text, pos, out);
    });
}

} // namespace qof::sheethost
