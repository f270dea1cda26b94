// Table output of TQorvHTM.
#include "export/boxes/TGrade.h"
#include "export/html/Latin1Entities.h"
#include "export/html/TQorvHTM.h"

#include <charconv>

namespace qof::html {
namespace {

void appendNumber(std::string& text, std::int64_t n) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
    text.append(digits, end);
}

void appendCellStart(std::string& text, std::int32_t width, std::int32_t height) {
    text += "\t<td width=\"";
    appendNumber(text, width);
    text += "\" height=\"";
    appendNumber(text, height);
    text += '"';
}

void appendSpan(std::string& text, std::string_view name, std::int32_t n) {
    if (n >= 2) {
        text += ' ';
        text += name;
        text += "=\"";
        appendNumber(text, n);
        text += '"';
    }
}

// Asks for every cache line of `object` (nullptr: none).
template <typename T> void prefetchWhole(const T* object) {
    if (object != nullptr) {
        const char* bytes = reinterpret_cast<const char*>(object);
        for (std::size_t offset = 0; offset < sizeof(T); offset += 64) {
            __builtin_prefetch(bytes + offset);
        }
        __builtin_prefetch(bytes + sizeof(T) - 1);
    }
}

// On a large page every box and its text record is a cache miss; the cells follow the list
// order when the boxes are sorted, so the boxes a few cells ahead are fetched early: the box
// first, its text record once the box has arrived.
void prefetchAhead(const boxes::BoxList& list, std::size_t next) {
    if (next + 16 < list.size()) {
        prefetchWhole(list[next + 16].get());
    }
    if (next + 8 < list.size()) {
        prefetchWhole(list[next + 8]->TextInfo.get());
    }
}

} // namespace

std::string TQorvHTM::InsertTable(const std::string& Properties) {
    std::string result;
    if (IsHtml401()) {
        ShrinkForBorders();
    }
    if (Progress(static_cast<std::int32_t>(Boxes.size()), 0)) {
        return result;
    }
    if (!MoveOverlapsToLayers()) {
        SortBoxes();
    }
    TBandList rows;
    TBandList cols;
    BuildGrid(rows, cols);
    // Sized from the counts alone (reading every box for its text would cost a pass over the
    // boxes): a cell with a short text and an empty cell, per row its tags.
    result.reserve(256 + Properties.size() + 96 * Boxes.size() + 160 * Layers.size() +
                   16 * rows.size());
    if (!Layers.empty()) {
        result += "<div style=\"position: relative; display: block; float: left;\">\r\n";
        for (const auto& box : Layers) {
            result += "<div";
            appendStyleAttribute(result, *box, 1);
            appendBoxContent(result, *box);
            result += "</div>\r\n";
        }
        result += "</div>\r\n";
    }
    if (Properties.empty()) {
        result += "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"";
    } else {
        result += "<table ";
        result += Properties;
    }
    result += " width=\"";
    appendNumber(result, boxes::SumBands(cols, 0, static_cast<std::int32_t>(cols.size()) - 1));
    result += "\">\r\n";
    appendRows(result, cols, rows);
    result += "\r\n</table>\r\n";
    return result;
}

std::string TQorvHTM::WriteRows(const TBandList& cols, const TBandList& rows) {
    std::string text;
    appendRows(text, cols, rows);
    return text;
}

void TQorvHTM::appendRows(std::string& text, const TBandList& cols, const TBandList& rows) {
    const boxes::TGrade grade(rows, cols, Boxes);
    std::int32_t n = 0;
    std::size_t written = 0;
    bool cancelled = false;
    // Rows are joined with CR LF; a cancel closes the current row after the cells written.
    for (std::size_t r = 0; r < grade.rowCount() && !cancelled; ++r) {
        text += r == 0 ? "<tr>\r\n" : "\r\n<tr>\r\n";
        std::size_t c = 0;
        while (c < grade.colCount()) {
            const TShp* b = grade.at(r, c);
            if (!b) {
                appendCellStart(text, cols[c], rows[r]);
                text += "></td>\r\n";
                ++c;
                continue;
            }
            if (static_cast<std::size_t>(b->Row) == r && static_cast<std::size_t>(b->Col) == c) {
                if (OnProgress && Progress(0, ++n)) {
                    cancelled = true;
                    break;
                }
                prefetchAhead(Boxes, written++);
                appendCellStart(text, b->Width, b->Height);
                appendSpan(text, "colspan", b->ColSpan);
                appendSpan(text, "rowspan", b->RowSpan);
                appendStyleAttribute(text, *b, -1);
                appendBoxContent(text, *b);
                text += "</td>\r\n";
            }
            c += static_cast<std::size_t>(b->ColSpan);
        }
        text += "</tr>";
    }
}

std::string TQorvHTM::SpanAttribute(const std::string& name, std::int32_t n) {
    std::string text;
    appendSpan(text, name, n);
    return text;
}

std::string TQorvHTM::BoxContent(const TShp& box) {
    std::string text;
    appendBoxContent(text, box);
    return text;
}

void TQorvHTM::appendBoxContent(std::string& out, const TShp& box) {
    if (box.TextInfo && !box.TextInfo->Text.empty()) {
        if (box.TextInfo->FontSize >= 1) {
            out += " class=\"cfn";
            appendNumber(out, box.TextInfo->FontNo);
            out += '"';
        }
        out += '>';
        appendLatin1(out, box.TextInfo->Text);
    } else if (box.ImageInfo && !box.ImageInfo->ImageFile.empty()) {
        out += "><img width=\"";
        appendNumber(out, box.Width);
        out += "\" height=\"";
        appendNumber(out, box.Height);
        out += "\" src=\"";
        out += box.ImageInfo->ImageFile;
        out += "\">";
    } else {
        out += '>';
        out += box.Tag;
    }
}

} // namespace qof::html
