#include "export/html/HtmlText.h"

#include "export/html/Latin1Entities.h"
#include "platform/text/Windows1252.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace qof::html {
namespace {

// Calls each(byte) for a character the code page holds and other(codePoint) for one it lacks,
// in text order; a surrogate pair is one character.
template <typename Each, typename Other>
void forEachCharacter(const std::u16string& units, Each each, Other other) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (const std::optional<char> byte = text::windows1252Byte(unit)) {
            each(i, *byte);
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size()) {
            other(i, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            other(i, char32_t{unit});
        }
    }
}

void appendNumber(std::string& out, std::uint32_t value, int base, int width) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
    const auto length = static_cast<int>(end - digits);
    out.append(static_cast<std::size_t>(width > length ? width - length : 0), '0');
    out.append(digits, end);
}

void appendReference(std::string& out, char32_t codePoint) {
    out += "&#";
    appendNumber(out, codePoint, 10, 0);
    out += ';';
}

// The code page's bytes of the characters it holds, unescaped, and what `refer` appends for
// each other character.
template <typename Refer> std::string bytesOrReferences(std::string_view utf8, Refer refer) {
    if (std::optional<std::string> ansi = text::utf8AsWindows1252(utf8)) {
        return std::move(*ansi);
    }
    std::string out;
    forEachCharacter(
        text::utf8ToUtf16(utf8), [&](std::size_t, char byte) { out += byte; },
        [&](std::size_t, char32_t codePoint) { refer(out, codePoint); });
    return out;
}

} // namespace

void appendHtmlText(std::string& out, std::string_view utf8) {
    if (std::all_of(utf8.begin(), utf8.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        appendLatin1(out, utf8); // the usual text, without a copy
        return;
    }
    if (const std::optional<std::string> ansi = text::utf8AsWindows1252(utf8)) {
        appendLatin1(out, *ansi);
        return;
    }
    const std::u16string units = text::utf8ToUtf16(utf8);
    forEachCharacter(
        units,
        [&](std::size_t i, char byte) {
            if (byte == ' ') {
                // The blank rule of appendLatin1: a blank after a blank is a hard space unless
                // it ends the text.
                const bool afterBlank = i > 0 && units[i - 1] == u' ';
                out += afterBlank && i + 1 < units.size() ? std::string_view("&nbsp;")
                                                          : std::string_view(" ");
            } else if (const std::string_view name = entityName(static_cast<unsigned char>(byte));
                       !name.empty()) {
                out += '&';
                out += name;
                out += ';';
            } else {
                out += byte;
            }
        },
        [&](std::size_t, char32_t codePoint) { appendReference(out, codePoint); });
}

void appendDecimal(std::string& out, std::int64_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    out.append(digits, end);
}

std::string htmlText(std::string_view utf8) {
    std::string out;
    appendHtmlText(out, utf8);
    return out;
}

std::string htmlRawText(std::string_view utf8) {
    return bytesOrReferences(
        utf8, [](std::string& out, char32_t codePoint) { appendReference(out, codePoint); });
}

std::string cssText(std::string_view utf8) {
    return bytesOrReferences(utf8, [](std::string& out, char32_t codePoint) {
        out += '\\';
        appendNumber(out, codePoint, 16, 6);
    });
}

} // namespace qof::html
