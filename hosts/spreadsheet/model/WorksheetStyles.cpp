// Format setters over blocks of cells. Each checks its value first, then gives every cell of
// the block the format it had with that one property changed (formats are shared through the
// workbook's style table).
#include "hosts/spreadsheet/model/Colors.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/TextRules.h"
#include "hosts/spreadsheet/model/Workbook.h"
#include "hosts/spreadsheet/model/Worksheet.h"

#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>

namespace qof::sheethost {

template <typename Change> void Worksheet::changeStyles(const CellRange& range, Change change) {
    checkRange(range);
    StyleTable& styles = m_book.styles();
    // Old style id -> new: the latest change at hand (a block is mostly runs of one format, a
    // single cell needs nothing more), the earlier ones in `changed`.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> latest;
    std::unordered_map<std::uint32_t, std::uint32_t> changed;
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            CellRecord& cell = m_cells.ensure(r, c);
            if (latest && latest->first == cell.style) {
                cell.style = latest->second;
                continue;
            }
            std::uint32_t id;
            if (const auto found = changed.find(cell.style); found != changed.end()) {
                id = found->second;
            } else {
                CellStyle style = styles.style(cell.style);
                change(style);
                id = styles.intern(style);
            }
            if (latest) {
                changed.insert(*latest);
            }
            latest.emplace(cell.style, id);
            cell.style = id;
        }
    }
}

template <typename Change>
void Worksheet::changeEdge(const CellRange& range, BorderEdge edge, Change change) {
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
    changeStyles(cells, [&](CellStyle& s) { change(s.borders[borderIndex(edge)]); });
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
    changeStyles(range, [&](CellStyle& s) { s.font.name = name; });
}

void Worksheet::setFontSize(const CellRange& range, double points) {
    checkFontSize(points);
    changeStyles(range, [&](CellStyle& s) { s.font.size = points; });
}

void Worksheet::setFontBold(const CellRange& range, bool on) {
    changeStyles(range, [&](CellStyle& s) { s.font.bold = on; });
}

void Worksheet::setFontItalic(const CellRange& range, bool on) {
    changeStyles(range, [&](CellStyle& s) { s.font.italic = on; });
}

void Worksheet::setFontUnderline(const CellRange& range, Underline underline) {
    changeStyles(range, [&](CellStyle& s) { s.font.underline = underline; });
}

void Worksheet::setFontStrikethrough(const CellRange& range, bool on) {
    changeStyles(range, [&](CellStyle& s) { s.font.strikethrough = on; });
}

void Worksheet::setFontColor(const CellRange& range, std::int64_t colour) {
    const std::uint32_t value = checkedColor(colour, "font colour");
    changeStyles(range, [&](CellStyle& s) { s.font.color = value; });
}

void Worksheet::setFillColor(const CellRange& range, std::int64_t colour) {
    const std::uint32_t value = checkedColor(colour, "fill colour");
    changeStyles(range, [&](CellStyle& s) {
        s.fill.color = value;
        if (s.fill.pattern == FillPattern::None) {
            s.fill.pattern = FillPattern::Solid;
        }
    });
}

void Worksheet::setFillPattern(const CellRange& range, FillPattern pattern) {
    changeStyles(range, [&](CellStyle& s) { s.fill.pattern = pattern; });
}

void Worksheet::setBorderLineStyle(const CellRange& range, BorderEdge edge, LineStyle style) {
    changeEdge(range, edge, [&](Border& b) { b.style = style; });
}

void Worksheet::setBorderWeight(const CellRange& range, BorderEdge edge, BorderWeight weight) {
    changeEdge(range, edge, [&](Border& b) {
        b.weight = weight;
        if (b.style == LineStyle::None) {
            b.style = LineStyle::Continuous;
        }
    });
}

void Worksheet::setBorderColor(const CellRange& range, BorderEdge edge, std::int64_t colour) {
    const std::uint32_t value = checkedColor(colour, "border colour");
    changeEdge(range, edge, [&](Border& b) {
        b.color = value;
        if (b.style == LineStyle::None) {
            b.style = LineStyle::Continuous;
        }
    });
}

void Worksheet::setHorizontalAlignment(const CellRange& range, HorizontalAlignment alignment) {
    changeStyles(range, [&](CellStyle& s) { s.alignment.horizontal = alignment; });
}

void Worksheet::setVerticalAlignment(const CellRange& range, VerticalAlignment alignment) {
    changeStyles(range, [&](CellStyle& s) { s.alignment.vertical = alignment; });
}

void Worksheet::setWrapText(const CellRange& range, bool on) {
    changeStyles(range, [&](CellStyle& s) { s.alignment.wrapText = on; });
}

void Worksheet::setOrientation(const CellRange& range, int degrees) {
    checkOrientation(degrees);
    changeStyles(range, [&](CellStyle& s) { s.alignment.orientation = degrees; });
}

void Worksheet::setNumberFormat(const CellRange& range, std::string_view localeNotation) {
    setNumberFormat(range, localeNotation, NumberSeparators::fromUserLocale());
}

void Worksheet::setNumberFormat(const CellRange& range, std::string_view localeNotation,
                                const NumberSeparators& locale) {
    const std::string code = formatCodeFromLocale(localeNotation, locale);
    changeStyles(range, [&](CellStyle& s) { s.numberFormat = code; });
}

void Worksheet::setNumberFormatCode(const CellRange& range, std::string_view code) {
    checkFormatCode(code);
    const std::string stored = code.empty() ? std::string("General") : std::string(code);
    changeStyles(range, [&](CellStyle& s) { s.numberFormat = stored; });
}

std::string Worksheet::numberFormat(int row, int column) const {
    return numberFormat(row, column, NumberSeparators::fromUserLocale());
}

std::string Worksheet::numberFormat(int row, int column, const NumberSeparators& locale) const {
    return localeNotationFromCode(cellStyle(row, column).numberFormat, locale);
}

} // namespace qof::sheethost
