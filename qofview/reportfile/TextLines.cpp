#include "qofview/reportfile/TextLines.h"

#include <algorithm>
#include <limits>

namespace qof::reportfile {
namespace {

void extendTo(TextLayout& layout, std::size_t index) {
    if (layout.size() <= index) {
        layout.resize(index + 1);
    }
}

// The piece of `text` from `start` up to the next `separator` (not empty), or to the end; `start`
// moves past that separator, or becomes npos once the last piece is taken.
std::u16string_view takePiece(std::u16string_view text, std::u16string_view separator,
                              std::size_t& start) {
    const std::size_t at = text.find(separator, start);
    const std::u16string_view piece = text.substr(start, at == text.npos ? text.npos : at - start);
    start = at == text.npos ? text.npos : at + separator.size();
    return piece;
}

void breakLines(gdi::DeviceContext& dc, int width, int height, std::u16string_view text,
                TextLayout& layout, int wrap, std::u16string_view separator, bool atHyphens) {
    layout.assign(1, TextLine{});
    const gdi::Size blank = dc.textExtent(separator);
    const int sp = blank.cx;
    const long long lh = blank.cy;
    const std::u16string breaks = Substituir(Substituir(text, u"\r\n", u"\r"), u"\n", u"\r");
    std::size_t i = 0;
    // The paragraphs as Dividir lists them, taken one at a time: the layout mostly ends long
    // before the text, and a list of them all cost some 32 bytes for every line break.
    for (std::size_t start = 0; start != breaks.npos;) {
        const std::u16string_view whole = takePiece(breaks, u"\r", start);
        if (lh * static_cast<long long>(i + 1) > height) {
            return;
        }
        extendTo(layout, i);
        std::u16string_view paragraph = whole;
        std::size_t next = i + 1;
        for (;;) {
            while (!paragraph.empty() && paragraph.front() == u' ') {
                layout[i].Text += u' ';
                ++layout[i].Breaks;
                paragraph.remove_prefix(1);
            }
            next = i + 1;
            if (paragraph.empty()) {
                break;
            }
            // A word ends before a blank or, at hyphens, after its first hyphen. The search stops
            // at whichever comes first: looking for the blank alone would scan on past the
            // hyphen, to the end of a paragraph of hyphenated pieces, for every piece.
            std::size_t end = paragraph.find_first_of(atHyphens ? u" -" : u" ");
            if (end == paragraph.npos) {
                end = paragraph.size();
            } else if (paragraph[end] == u'-') {
                ++end;
            }
            const std::u16string_view word = paragraph.substr(0, end);
            const int ww = dc.textExtent(word).cx;
            TextLine& line = layout[i];
            if (width < static_cast<long long>(line.Extra) + ww +
                            static_cast<long long>(sp) * line.Breaks) {
                FecharLinha(width, line, sp, separator);
                if (wrap != -1 || height < lh * static_cast<long long>(next + 1)) {
                    if (line.Text.empty()) {
                        line.Text = word;
                        line.Extra = 0;
                        line.Length = static_cast<std::int32_t>(word.size());
                    }
                    return;
                }
                if (line.Text.empty()) {
                    next = i;
                }
                extendTo(layout, next);
                layout[next].Text = word;
                i = next;
                layout[i].Extra = ww;
            } else {
                line.Text += word;
                line.Extra += ww;
            }
            paragraph.remove_prefix(word.size());
        }
        FecharLinha(width, layout[i], sp, separator);
        layout[i].Last = -1;
        i = next;
    }
}

} // namespace

std::u16string Substituir(std::u16string_view text, std::u16string_view what,
                          std::u16string_view by) {
    if (what.empty()) {
        return std::u16string(text);
    }
    std::u16string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(what); at != text.npos; at = text.find(what, start)) {
        out.append(text.substr(start, at - start));
        out.append(by);
        start = at + what.size();
    }
    out.append(text.substr(start));
    return out;
}

std::vector<std::u16string> Dividir(std::u16string_view text, std::u16string_view separator,
                                    int limit) {
    std::vector<std::u16string> pieces;
    if (separator.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    for (std::size_t start = 0; start != text.npos;) {
        if (limit != -1 && static_cast<int>(pieces.size()) + 1 >= limit) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(takePiece(text, separator, start));
    }
    return pieces;
}

void FecharLinha(int width, TextLine& line, int blankWidth, std::u16string_view separator) {
    while (!separator.empty() && line.Text.ends_with(separator)) {
        line.Text.resize(line.Text.size() - separator.size());
        --line.Breaks;
    }
    line.Length = static_cast<std::int32_t>(line.Text.size());
    const long long free = static_cast<long long>(width) - line.Extra -
                           static_cast<long long>(line.Breaks) * blankWidth;
    line.Extra = static_cast<std::int32_t>(std::clamp<long long>(
        free, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void QuebrarLinhas(gdi::DeviceContext& dc, int width, int height, std::u16string_view text,
                   TextLayout& layout, int wrap, std::u16string_view separator) {
    breakLines(dc, width, height, text, layout, wrap, separator, false);
}

void QuebrarLinhasHifen(gdi::DeviceContext& dc, int width, int height, std::u16string_view text,
                        TextLayout& layout, int wrap, std::u16string_view separator) {
    breakLines(dc, width, height, text, layout, wrap, separator, true);
}

} // namespace qof::reportfile
