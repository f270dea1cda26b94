// Table output of TQorvHTM.
#include "export/boxes/TGrade.h"
#include "export/html/Latin1Entities.h"
#include "export/html/TQorvHTM.h"

namespace qof::html {
namespace {

void appendCellStart(std::string& text, std::int32_t width, std::int32_t height) {
    text += "\t<td width=\"";
    text += std::to_string(width);
    text += "\" height=\"";
    text += std::to_string(height);
    text += '"';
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
    MoveOverlapsToLayers();
    SortBoxes();
    TBandList rows;
    TBandList cols;
    BuildGrid(rows, cols);
    if (!Layers.empty()) {
        result += "<div style=\"position: relative; display: block; float: left;\">\r\n";
        for (const auto& box : Layers) {
            result += BoxDiv(*box, 1) + "\r\n";
        }
        result += "</div>\r\n";
    }
    result += Properties.empty() ? "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\""
                                 : "<table " + Properties;
    result += " width=\"" +
              std::to_string(boxes::SumBands(cols, 0, static_cast<std::int32_t>(cols.size()) - 1)) +
              "\">\r\n";
    result += WriteRows(cols, rows);
    result += "\r\n</table>\r\n";
    return result;
}

std::string TQorvHTM::WriteRows(const TBandList& cols, const TBandList& rows) {
    const boxes::TGrade grade(rows, cols, Boxes);
    std::string text;
    std::int32_t n = 0;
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
                appendCellStart(text, b->Width, b->Height);
                text += SpanAttribute("colspan", b->ColSpan);
                text += SpanAttribute("rowspan", b->RowSpan);
                text += StyleAttribute(*b, -1);
                text += BoxContent(*b);
                text += "</td>\r\n";
            }
            c += static_cast<std::size_t>(b->ColSpan);
        }
        text += "</tr>";
    }
    return text;
}

std::string TQorvHTM::SpanAttribute(const std::string& name, std::int32_t n) {
    return n >= 2 ? ' ' + name + "=\"" + std::to_string(n) + '"' : std::string{};
}

std::string TQorvHTM::BoxContent(const TShp& box) {
    if (box.TextInfo && !box.TextInfo->Text.empty()) {
        return FontClassAttribute(box) + '>' + StrToLatin1(box.TextInfo->Text);
    }
    if (box.ImageInfo && !box.ImageInfo->ImageFile.empty()) {
        return "><img width=\"" + std::to_string(box.Width) + "\" height=\"" +
               std::to_string(box.Height) + "\" src=\"" + box.ImageInfo->ImageFile + "\">";
    }
    return '>' + box.Tag;
}

} // namespace qof::html
