#include "platform/printing/KeywordText.h"

#include <cctype>

namespace qof::printing {

std::string readableKeyword(std::string_view keyword, bool allCapitals) {
    std::string text;
    bool wordStart = true;
    for (const char c : keyword) {
        if (c == '-') {
            text += ' ';
            wordStart = true;
            continue;
        }
        const auto upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        text += wordStart || allCapitals ? upper : c;
        wordStart = false;
    }
    return text;
}

} // namespace qof::printing
