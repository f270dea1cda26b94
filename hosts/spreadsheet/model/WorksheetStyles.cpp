// Format setters over blocks of cells. Each checks its value first, then gives every cell of
// the block the format it had with that one property changed (formats are shared through the
// workbook's style table).
#include "hosts/spreadsheet/model/Colors.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/TextRules.h"
#include "hosts/spreadsheet/model/Workbook.h"
#include "hosts/spreadsheet/model/Worksheet.h"

#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace qof::sheethost {

template <typename Apply>
void Worksheet::changeStyles(const CellRange& range, const StyleChange& change, Apply apply) {
    checkRange(range);
    StyleTable& styles = m_book.styles();
    // A block is mostly runs of one format: the latest old -> new pair at hand spares the
    // table's lookup along a run.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> latest;
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            CellRecord& cell = m_cells.ensure(r, c);
            if (!latest || latest->first != cell.style) {
                latest.emplace(cell.style, styles.changed(cell.style, change, apply));
            }
            cell.style = latest->second;
        }
    }
}

template <typename Apply>
void Worksheet::changeEdge(const CellRange& range, BorderEdge edge, StyleChange change,
                           Apply apply) {
    checkRange(range);
    CellRange cells = range;
    switch (edge) {
    case BorderEdge::Left:
        cells.lastColumn = range.firstColumn;
        break;
    case BorderEdge::Top:
        cells.lastRow = range.firstRow;
        break;
    case BorderEdge::Bottom:
        cells.firstRow = range.lastRow;
        break;
    case BorderEdge::Right:
        cells.firstColumn = range.lastColumn;
        break;
    default:
        throw SheetError("the border edge " + std::to_string(static_cast<int>(edge)) +
                         " is refused: edges are 7 left, 8 top, 9 bottom and 10 right");
    }
    change.part = static_cast<std::uint8_t>(edge);
    changeStyles(cells, change, [&](CellStyle& s) { apply(s.borders[borderIndex(edge)]); });
}

namespace {

template <typename Enum> void checkEnum(Enum value, Enum last, const char* what) {
    if (static_cast<int>(value) > static_cast<int>(last)) {
        throw SheetError(std::string("the ") + what + " " +
                         std::to_string(static_cast<int>(value)) + " is no known value");
    }
}

void checkStyle(const CellStyle& s) {
    checkFontName(s.font.name);
    checkFontSize(s.font.size);
    checkEnum(s.font.underline, Underline::DoubleAccounting, "underline");
    checkedColor(s.font.color, "font colour");
    checkEnum(s.fill.pattern, FillPattern::CrissCross, "fill pattern");
    checkedColor(s.fill.color, "fill colour");
    for (const Border& b : s.borders) {
        checkEnum(b.style, LineStyle::SlantDashDot, "border line style");
        checkEnum(b.weight, BorderWeight::Thick, "border weight");
        checkedColor(b.color, "border colour");
    }
    checkEnum(s.alignment.horizontal, HorizontalAlignment::Distributed, "horizontal alignment");
    checkEnum(s.alignment.vertical, VerticalAlignment::Distributed, "vertical alignment");
    checkOrientation(s.alignment.orientation);
    checkFormatCode(s.numberFormat);
}

using P = StyleChange::Property;

} // namespace

void Worksheet::setCellStyle(const CellRange& range, const CellStyle& style) {
    checkRange(range);
    checkStyle(style);
    CellStyle stored = style;
    if (stored.numberFormat.empty()) {
        stored.numberFormat = "General";
    }
    const std::uint32_t id = m_book.styles().intern(stored);
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            m_cells.ensure(r, c).style = id;
        }
    }
}

const CellStyle& Worksheet::cellStyle(int row, int column) const {
    checkCell(row, column);
    const CellRecord* cell = m_cells.find(row, column);
    return m_book.styles().style(cell ? cell->style : 0);
}

void Worksheet::setFontName(const CellRange& range, std::string_view name) {
    checkFontName(name);
    changeStyles(range, {P::FontName, 0, 0, name}, [&](CellStyle& s) { s.font.name = name; });
}

void Worksheet::setFontSize(const CellRange& range, double points) {
    checkFontSize(points);
    changeStyles(range, {P::FontSize, 0, std::bit_cast<std::uint64_t>(points)},
                 [&](CellStyle& s) { s.font.size = points; });
}

void Worksheet::setFontBold(const CellRange& range, bool on) {
    changeStyles(range, {P::FontBold, 0, on}, [&](CellStyle& s) { s.font.bold = on; });
}

void Worksheet::setFontItalic(const CellRange& range, bool on) {
    changeStyles(range, {P::FontItalic, 0, on}, [&](CellStyle& s) { s.font.italic = on; });
}

void Worksheet::setFontUnderline(const CellRange& range, Underline underline) {
    changeStyles(range, {P::FontUnderline, 0, static_cast<std::uint64_t>(underline)},
                 [&](CellStyle& s) { s.font.underline = underline; });
}

void Worksheet::setFontStrikethrough(const CellRange& range, bool on) {
    changeStyles(range, {P::FontStrikethrough, 0, on},
                 [&](CellStyle& s) { s.font.strikethrough = on; });
}

void Worksheet::setFontColor(const CellRange& range, std::int64_t colour) {
    const std::uint32_t value = checkedColor(colour, "font colour");
    changeStyles(range, {P::FontColor, 0, value}, [&](CellStyle& s) { s.font.color = value; });
}

void Worksheet::setFillColor(const CellRange& range, std::int64_t colour) {
    const std::uint32_t value = checkedColor(colour, "fill colour");
    changeStyles(range, {P::FillColor, 0, value}, [&](CellStyle& s) {
        s.fill.color = value;
        if (s.fill.pattern == FillPattern::None) {
            s.fill.pattern = FillPattern::Solid;
        }
    });
}

void Worksheet::setFillPattern(const CellRange& range, FillPattern pattern) {
    changeStyles(range, {P::FillPattern, 0, static_cast<std::uint64_t>(pattern)},
                 [&](CellStyle& s) { s.fill.pattern = pattern; });
}

void Worksheet::setBorderLineStyle(const CellRange& range, BorderEdge edge, LineStyle style) {
    changeEdge(range, edge, {P::BorderLineStyle, 0, static_cast<std::uint64_t>(style)},
               [&](Border& b) { b.style = style; });
}

void Worksheet::setBorderWeight(const CellRange& range, BorderEdge edge, BorderWeight weight) {
    changeEdge(range, edge, {P::BorderWeight, 0, static_cast<std::uint64_t>(weight)},
               [&](Border& b) {
                   b.weight = weight;
                   if (b.style == LineStyle::None) {
                       b.style = LineStyle::Continuous;
                   }
               });
}

void Worksheet::setBorderColor(const CellRange& range, BorderEdge edge, std::int64_t colour) {
    const std::uint32_t value = checkedColor(colour, "border colour");
    changeEdge(range, edge, {P::BorderColor, 0, value}, [&](Border& b) {
        b.color = value;
        if (b.style == LineStyle::None) {
            b.style = LineStyle::Continuous;
        }
    });
}

void Worksheet::setHorizontalAlignment(const CellRange& range, HorizontalAlignment alignment) {
    changeStyles(range, {P::HorizontalAlignment, 0, static_cast<std::uint64_t>(alignment)},
                 [&](CellStyle& s) { s.alignment.horizontal = alignment; });
}

void Worksheet::setVerticalAlignment(const CellRange& range, VerticalAlignment alignment) {
    changeStyles(range, {P::VerticalAlignment, 0, static_cast<std::uint64_t>(alignment)},
                 [&](CellStyle& s) { s.alignment.vertical = alignment; });
}

void Worksheet::setWrapText(const CellRange& range, bool on) {
    changeStyles(range, {P::WrapText, 0, on}, [&](CellStyle& s) { s.alignment.wrapText = on; });
}

void Worksheet::setOrientation(const CellRange& range, int degrees) {
    checkOrientation(degrees);
    changeStyles(range, {P::Orientation, 0, static_cast<std::uint64_t>(degrees)},
                 [&](CellStyle& s) { s.alignment.orientation = degrees; });
}

void Worksheet::setNumberFormat(const CellRange& range, std::string_view localeNotation) {
    setNumberFormat(range, localeNotation, NumberSeparators::fromUserLocale());
}

void Worksheet::setNumberFormat(const CellRange& range, std::string_view localeNotation,
                                const NumberSeparators& locale) {
    const std::string code = formatCodeFromLocale(localeNotation, locale);
    changeStyles(range, {P::NumberFormat, 0, 0, code},
                 [&](CellStyle& s) { s.numberFormat = code; });
}

void Worksheet::setNumberFormatCode(const CellRange& range, std::string_view code) {
    checkFormatCode(code);
    const std::string stored = code.empty() ? std::string("General") : std::string(code);
    changeStyles(range, {P::NumberFormat, 0, 0, stored},
                 [&](CellStyle& s) { s.numberFormat = stored; });
}

std::string Worksheet::numberFormat(int row, int column) const {
    return numberFormat(row, column, NumberSeparators::fromUserLocale());
}

std::string Worksheet::numberFormat(int row, int column, const NumberSeparators& locale) const {
    return localeNotationFromCode(cellStyle(row, column).numberFormat, locale);
}

} // namespace qof::sheethost
