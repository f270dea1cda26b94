#include "export/html/Latin1Entities.h"

#include <array>

namespace qof::html {
namespace {

// Codes 160..255 in order.
constexpr std::array<std::string_view, 96> kLatin1Names = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",
    "copy",   "ordf",   "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn",
    "sup2",   "sup3",   "acute",  "micro",  "para",   "middot", "cedil",  "sup1",   "ordm",
    "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",  "Atilde",
    "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",   "Igrave",
    "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde",
    "Ouml",   "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",
    "szlig",  "agrave", "aacute", "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil",
    "egrave", "eacute", "ecirc",  "euml",   "igrave", "iacute", "icirc",  "iuml",   "eth",
    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide", "oslash", "ugrave",
    "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};

} // namespace

std::string_view entityName(unsigned char code) {
    switch (code) {
    case 34:
        return "quot";
    case 38:
        return "amp";
    case 60:
        return "lt";
    case 62:
        return "gt";
    default:
        return code >= 160 ? kLatin1Names[code - 160] : std::string_view{};
    }
}

std::string StrToLatin1(std::string_view Text) {
    std::string escaped;
    escaped.reserve(Text.size() + Text.size() / 8);
    appendLatin1(escaped, Text);
    return escaped;
}

// One pass: entities end with ';' and hold no blank, so a blank of the escaped text follows a
// blank, or ends the text, exactly where it does in the original. Runs of characters that pass
// unchanged are copied whole.
void appendLatin1(std::string& out, std::string_view text) {
    static const auto kSpecial = [] {
        std::array<bool, 256> special{};
        for (int code = 0; code < 256; ++code) {
            special[code] = code == ' ' || !entityName(static_cast<unsigned char>(code)).empty();
        }
        return special;
    }();
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        std::size_t run = i;
        while (run < size && !kSpecial[static_cast<unsigned char>(text[run])]) {
            ++run;
        }
        out.append(text.data() + i, run - i);
        if (run == size) {
            break;
        }
        const char c = text[run];
        if (c == ' ') {
            out += run > 0 && text[run - 1] == ' ' && run + 1 < size ? std::string_view("&nbsp;")
                                                                     : std::string_view(" ");
        } else {
            out += '&';
            out += entityName(static_cast<unsigned char>(c));
            out += ';';
        }
        i = run + 1;
    }
}

std::string ReplaceSpaceRuns(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool furtherBlank = text[i] == ' ' && i > 0 && text[i - 1] == ' ';
        if (furtherBlank && i + 1 < text.size()) {
            result += "&nbsp;";
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace qof::html
