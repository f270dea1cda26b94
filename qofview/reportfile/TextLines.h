// The program's own line layout of a text record, for justified and vertically aligned text:
// lines are filled word by word, each word measured once, a line's width being the sum of its
// words plus its blanks times the blank width. Widths and heights are logical pixels.
#pragma once

#include "platform/gdi/DeviceContext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qof::reportfile {

struct TextLine {
    std::u16string Text;
    std::int32_t Length = 0; // characters of Text to write
    std::int32_t Breaks = 0; // blanks in the line
    // While the line is filled: the sum of its words' widths. Once closed: the free width.
    std::int32_t Extra = 0;
    std::int16_t Last = 0; // -1: the line ends a paragraph and is not justified
    bool operator==(const TextLine&) const = default;
};

// Never empty: entry 0 always exists.
using TextLayout = std::vector<TextLine>;

// Every occurrence of `what` replaced, scanning on after each inserted text (exact comparison).
std::u16string Substituir(std::u16string_view text, std::u16string_view what,
                          std::u16string_view by);

// The pieces between the separators; with a limit other than -1 at most that many, the last
// holding the rest. An empty separator gives the text as its only piece.
std::vector<std::u16string> Dividir(std::u16string_view text, std::u16string_view separator,
                                    int limit = -1);

// Drops the line's trailing blanks and turns Extra into the free width of a box `width` wide.
void FecharLinha(int width, TextLine& line, int blankWidth, std::u16string_view separator);

// Breaks the text into lines of `width` at blanks, as many as `height` holds; `wrap` is the
// record's word-wrap flag, which continues onto a further line only when it is exactly -1.
void QuebrarLinhas(gdi::DeviceContext& dc, int width, int height, std::u16string_view text,
                   TextLayout& layout, int wrap, std::u16string_view separator);

// The same, a word also ending right after its first hyphen.
void QuebrarLinhasHifen(gdi::DeviceContext& dc, int width, int height, std::u16string_view text,
                        TextLayout& layout, int wrap, std::u16string_view separator);

} // namespace qof::reportfile
