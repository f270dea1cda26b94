// Table output of TQorvHTM.
#include "export/boxes/BoxGeometry.h"
#include "export/boxes/TGrade.h"
#include "export/html/HtmlText.h"
#include "export/html/TQorvHTM.h"

#include <algorithm>
#include <stdexcept>

namespace qof::html {
namespace {

void appendCellStart(std::string& text, std::int32_t width, std::int32_t height) {
    text += "\t<td width=\"";
    appendDecimal(text, width);
    text += "\" height=\"";
    appendDecimal(text, height);
    text += '"';
}

void appendSpan(std::string& text, std::string_view name, std::int32_t n) {
    if (n >= 2) {
        text += ' ';
        text += name;
        text += "=\"";
        appendDecimal(text, n);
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
    appendTable(result, Properties);
    return result;
}

void TQorvHTM::appendTable(std::string& out, const std::string& Properties) {
    const std::size_t start = out.size();
    if (IsHtml401()) {
        ShrinkForBorders();
    }
    if (Progress(static_cast<std::int32_t>(Boxes.size()), 0)) {
        return;
    }
    boxes::BoxGeometry geometry = arrangeForTable();
    TBandList rows;
    TBandList cols;
    boxes::BuildGrid(geometry, rows, cols);
    // The rows need only the bands the boxes cover: the rectangles go before the room for the
    // table is taken, so that a large page does not hold both.
    std::vector<boxes::BoxRect>().swap(geometry.rects);
    // A large page does not fit in the caches, so the boxes are read as few times as can be: the
    // grid works on the copies, and each box gets its grid fields while its cell is written (the
    // others when `fields` goes, on every way out). A progress handler may look at any box, so
    // with one they are all written first.
    boxes::GridFieldWriter fields(Boxes, geometry);
    if (OnProgress) {
        fields.writeAll();
    }
    checkCellLimit(rows, cols);
    const boxes::TGrade grade(rows, cols, Boxes, geometry.rowCovers, geometry.colCovers);
    // Sized from the counts (reading every box's text would cost another pass): a cell with a
    // short text per box, an empty cell per grid cell no box covers, per row its tags. Never
    // less than doubling, so that a document of many pages grows in few steps.
    const std::size_t wanted = 256 + Properties.size() + 96 * Boxes.size() + 160 * Layers.size() +
                               16 * rows.size() + 40 * grade.emptyCount();
    if (out.capacity() - out.size() < wanted) {
        out.reserve(std::max(out.size() + wanted, 2 * out.capacity()));
    }
    try {
        if (!Layers.empty()) {
            out += "<div style=\"position: relative; display: block; float: left;\">\r\n";
            for (const auto& box : Layers) {
                out += "<div";
                appendStyleAttribute(out, *box, 1);
                appendBoxContent(out, *box);
                out += "</div>\r\n";
            }
            out += "</div>\r\n";
        }
        if (Properties.empty()) {
            out += "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\"";
        } else {
            out += "<table ";
            out += Properties;
        }
        out += " width=\"";
        appendDecimal(out, boxes::SumBands(cols, 0, static_cast<std::int32_t>(cols.size()) - 1));
        out += "\">\r\n";
        appendRows(out, cols, rows, grade, geometry, &fields);
        out += "\r\n</table>\r\n";
    } catch (...) {
        out.resize(start);
        throw;
    }
}

void TQorvHTM::checkCellLimit(const TBandList& rows, const TBandList& cols) const {
    const std::size_t r = rows.size();
    const std::size_t c = cols.size();
    if (c != 0 && r > m_cellLimit / c) {
        throw std::length_error("table of " + std::to_string(r) + " rows and " + std::to_string(c) +
                                " columns: more than " + std::to_string(m_cellLimit) + " cells");
    }
}

std::string TQorvHTM::WriteRows(const TBandList& cols, const TBandList& rows) {
    std::string text;
    appendRows(text, cols, rows);
    return text;
}

void TQorvHTM::appendRows(std::string& text, const TBandList& cols, const TBandList& rows) {
    checkCellLimit(rows, cols);
    appendRows(text, cols, rows, boxes::TGrade(rows, cols, Boxes), boxes::readGeometry(Boxes),
               nullptr);
}

void TQorvHTM::appendRows(std::string& text, const TBandList& cols, const TBandList& rows,
                          const boxes::TGrade& grade, const boxes::BoxGeometry& geometry,
                          boxes::GridFieldWriter* fields) {
    std::int32_t n = 0;
    std::size_t written = 0;
    bool cancelled = false;
    // Rows are joined with CR LF; a cancel closes the current row after the cells written.
    for (std::size_t r = 0; r < grade.rowCount() && !cancelled; ++r) {
        text += r == 0 ? "<tr>\r\n" : "\r\n<tr>\r\n";
        std::size_t c = 0;
        while (c < grade.colCount()) {
            const std::size_t i = grade.boxIndex(r, c);
            if (i == boxes::TGrade::kNoBox) {
                appendCellStart(text, cols[c], rows[r]);
                text += "></td>\r\n";
                ++c;
                continue;
            }
            const boxes::BandCover row = geometry.rowCovers[i];
            const boxes::BandCover col = geometry.colCovers[i];
            if (static_cast<std::size_t>(row.first) == r &&
                static_cast<std::size_t>(col.first) == c) {
                if (OnProgress && Progress(0, ++n)) {
                    cancelled = true;
                    break;
                }
                prefetchAhead(Boxes, written++);
                if (fields != nullptr) {
                    fields->write(i);
                }
                const TShp& b = *Boxes[i];
                appendCellStart(text, b.Width, b.Height);
                appendSpan(text, "colspan", col.span);
                appendSpan(text, "rowspan", row.span);
                appendStyleAttribute(text, b, -1);
                appendBoxContent(text, b);
                text += "</td>\r\n";
            }
            c += static_cast<std::size_t>(col.span);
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
            appendDecimal(out, box.TextInfo->FontNo);
            out += '"';
        }
        out += '>';
        appendHtmlText(out, box.TextInfo->Text);
    } else if (box.ImageInfo && !box.ImageInfo->ImageFile.empty()) {
        out += "><img width=\"";
        appendDecimal(out, box.Width);
        out += "\" height=\"";
        appendDecimal(out, box.Height);
        out += "\" src=\"";
        out += box.ImageInfo->ImageFile;
        out += "\">";
    } else {
        out += '>';
        out += box.Tag;
    }
}

} // namespace qof::html
