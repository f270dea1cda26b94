#include "platform/gdi/TextFormatter.h"

namespace qof::gdi {
namespace {

std::vector<std::u16string_view> paragraphsOf(std::u16string_view text) {
    std::vector<std::u16string_view> paragraphs;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            paragraphs.push_back(text.substr(start, i - start));
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    paragraphs.push_back(text.substr(start));
    return paragraphs;
}

std::u16string_view trimTrailingBlanks(std::u16string_view s) {
    while (!s.empty() && s.back() == u' ') {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace

FormattedLine TextFormatter::runsOf(std::u16string_view line, bool expandTabs) const {
    FormattedLine out;
    if (!expandTabs) {
        out.width = m_measure(line);
        out.runs.push_back({0, std::u16string(line)});
        return out;
    }
    int x = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find(u'\t', start);
        const std::u16string_view piece =
            line.substr(start, tab == line.npos ? line.npos : tab - start);
        if (!piece.empty()) {
            out.runs.push_back({x, std::u16string(piece)});
            x += m_measure(piece);
        }
        if (tab == line.npos) {
            break;
        }
        if (m_tab > 0) {
            x = (x / m_tab + 1) * m_tab;
        }
        start = tab + 1;
    }
    out.width = x;
    return out;
}

void TextFormatter::breakParagraph(std::u16string_view paragraph, int boxWidth, bool expandTabs,
                                   std::vector<FormattedLine>& out) const {
    std::size_t lineStart = 0; // the current line is paragraph[lineStart, lineEnd)
    std::size_t lineEnd = 0;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
        std::size_t wordStart = pos;
        while (wordStart < paragraph.size() && paragraph[wordStart] == u' ') {
            ++wordStart;
        }
        std::size_t wordEnd = paragraph.find(u' ', wordStart);
        if (wordEnd == paragraph.npos) {
            wordEnd = paragraph.size();
        }
        const std::u16string_view current =
            trimTrailingBlanks(paragraph.substr(lineStart, lineEnd - lineStart));
        const std::u16string_view candidate = paragraph.substr(lineStart, wordEnd - lineStart);
        if (!current.empty() && wordStart < wordEnd &&
            runsOf(candidate, expandTabs).width > boxWidth) {
            out.push_back(runsOf(current, expandTabs));
            lineStart = wordStart;
        }
        lineEnd = wordEnd;
        pos = wordEnd;
    }
    out.push_back(
        runsOf(trimTrailingBlanks(paragraph.substr(lineStart, lineEnd - lineStart)), expandTabs));
}

std::vector<FormattedLine> TextFormatter::layout(std::u16string_view text, int boxWidth,
                                                 const TextFormat& format) const {
    std::vector<FormattedLine> lines;
    if (text.empty()) {
        return lines;
    }
    for (const std::u16string_view paragraph : paragraphsOf(text)) {
        if (format.wordBreak) {
            breakParagraph(paragraph, boxWidth, format.expandTabs, lines);
        } else {
            lines.push_back(runsOf(paragraph, format.expandTabs));
        }
    }
    return lines;
}

} // namespace qof::gdi
