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
    for (char c : Text) {
        const std::string_view name = entityName(static_cast<unsigned char>(c));
        if (name.empty()) {
            escaped += c;
        } else {
            escaped += '&';
            escaped += name;
            escaped += ';';
        }
    }
    return ReplaceSpaceRuns(escaped);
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
