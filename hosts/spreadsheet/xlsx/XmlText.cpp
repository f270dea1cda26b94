#include "hosts/spreadsheet/xlsx/XmlText.h"

#include "hosts/spreadsheet/model/Utf8.h"

#include <charconv>
#include <cstdio>

namespace qof::sheethost::xml {
namespace {

bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

void appendHexEscape(std::string& out, unsigned value) {
    char text[16];
    std::snprintf(text, sizeof text, "_x%04X_", value);
    out += text;
}

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// "_xHHHH_" at `pos`, which a reader would take for an escape.
bool looksLikeEscape(std::string_view text, std::size_t pos) {
    if (pos + 7 > text.size() || text[pos + 1] != 'x' || text[pos + 6] != '_') {
        return false;
    }
    for (std::size_t i = pos + 2; i < pos + 6; ++i) {
        if (!isHex(text[i])) {
            return false;
        }
    }
    return true;
}

template <typename Special>
void appendEscaped(std::string& out, std::string_view text, bool quote, Special special) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x80) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += quote ? "&quot;" : "\"";
                break;
            default:
                if (!special(out, text, pos, U'\0', false)) {
                    out += c;
                }
            }
            ++pos;
            continue;
        }
        const std::size_t start = pos;
        const auto cp = utf8::next(text, pos);
        if (!cp) {
            special(out, text, pos, static_cast<char32_t>(byte), true);
            ++pos;
            continue;
        }
        // A reader turns a raw carriage return into a line feed: it goes to `special`.
        if (isXmlChar(*cp) && *cp != 0xD) {
            if (quote && (*cp == 0x9 || *cp == 0xA)) {
                char ref[8];
                std::snprintf(ref, sizeof ref, "&#%u;", static_cast<unsigned>(*cp));
                out += ref;
            } else {
                out.append(text.substr(start, pos - start));
            }
        } else {
            special(out, text, start, *cp, true);
        }
    }
}

} // namespace

void appendCellText(std::string& out, std::string_view text) {
    appendEscaped(out, text, false,
                  [](std::string& o, std::string_view t, std::size_t pos, char32_t cp, bool bad) {
                      if (bad) {
                          appendHexEscape(o, static_cast<unsigned>(cp));
                          return true;
                      }
                      if (t[pos] == '_' && looksLikeEscape(t, pos)) {
                          o += "_x005F_";
                          return true;
                      }
                      return false;
                  });
}

void appendText(std::string& out, std::string_view text) {
    appendEscaped(out, text, false,
                  [](std::string& o, std::string_view, std::size_t, char32_t cp, bool bad) {
                      if (bad && cp == 0xD) {
                          o += "&#13;";
                      }
                      return bad;
                  });
}

void appendAttribute(std::string& out, std::string_view value) {
    out += '"';
    appendEscaped(out, value, true,
                  [](std::string& o, std::string_view, std::size_t, char32_t cp, bool bad) {
                      if (bad && cp == 0xD) {
                          o += "&#13;";
                      }
                      return bad;
                  });
    out += '"';
}

std::string attribute(std::string_view value) {
    std::string out;
    appendAttribute(out, value);
    return out;
}

bool needsPreserve(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    return blank(text.front()) || blank(text.back());
}

void appendNumber(std::string& out, double value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

} // namespace qof::sheethost::xml
