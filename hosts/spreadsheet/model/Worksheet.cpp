#include "hosts/spreadsheet/model/Worksheet.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/SheetName.h"
#include "hosts/spreadsheet/model/TextRules.h"
#include "hosts/spreadsheet/model/Units.h"
#include "hosts/spreadsheet/model/Workbook.h"

#include <algorithm>
#include <cmath>

namespace qof::sheethost {

Worksheet::Worksheet(Workbook& book, std::string name) : m_book(book), m_name(std::move(name)) {}

void Worksheet::setName(std::string_view name) {
    checkSheetName(name);
    m_book.renameSheet(*this, name);
}

// --- values ---

CellValue Worksheet::value(int row, int column) const {
    checkCell(row, column);
    const CellRecord* cell = m_cells.find(row, column);
    if (!cell || cell->kind == CellKind::Empty) {
        return std::monostate{};
    }
    if (cell->kind == CellKind::Number) {
        return cell->number;
    }
    return m_book.strings().text(cell->text);
}

void Worksheet::setNumber(int row, int column, double value) {
    checkCell(row, column);
    if (!std::isfinite(value)) {
        throw SheetError("a cell cannot hold a number that is not finite (infinite or NaN)");
    }
    CellRecord& cell = m_cells.ensure(row, column);
    cell.kind = CellKind::Number;
    cell.number = value;
}

void Worksheet::setText(int row, int column, std::string_view text) {
    checkCell(row, column);
    checkCellText(text);
    storeText(m_cells.ensure(row, column), text);
}

void Worksheet::storeText(CellRecord& cell, std::string_view text) {
    cell.kind = CellKind::Text;
    cell.text = m_book.strings().intern(text);
}

void Worksheet::clearValue(int row, int column) {
    checkCell(row, column);
    if (m_cells.find(row, column)) {
        CellRecord& cell = m_cells.ensure(row, column);
        cell.kind = CellKind::Empty;
        cell.number = 0;
    }
}

void Worksheet::setValue(const CellRange& range, const CellValue& value) {
    checkRange(range);
    if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number)) {
        throw SheetError("a cell cannot hold a number that is not finite (infinite or NaN)");
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        checkCellText(*text);
    }
    const bool single = range.isSingleCell();
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        for (int c = range.firstColumn; c <= range.lastColumn; ++c) {
            if (!single && hiddenByMerge(r, c)) {
                continue;
            }
            if (std::holds_alternative<std::monostate>(value)) {
                clearValue(r, c);
            } else if (const auto* number = std::get_if<double>(&value)) {
                CellRecord& cell = m_cells.ensure(r, c);
                cell.kind = CellKind::Number;
                cell.number = *number;
            } else {
                storeText(m_cells.ensure(r, c), std::get<std::string>(value));
            }
        }
    }
}

// --- merges ---

bool Worksheet::hiddenByMerge(int row, int column) const {
    const auto id = m_mergeIndex.find(m_merges, row, column);
    return id && (row != m_merges[*id].firstRow || column != m_merges[*id].firstColumn);
}

void Worksheet::merge(const CellRange& range) {
    checkRange(range);
    if (range.isSingleCell()) {
        return;
    }
    // Merges never overlap: one equal to the block is the only one overlapping it, and the
    // refusal names the earliest overlapping merge.
    const std::vector<std::size_t> overlapping = m_mergeIndex.overlapping(m_merges, range);
    if (!overlapping.empty()) {
        const CellRange& existing =
            m_merges[*std::min_element(overlapping.begin(), overlapping.end())];
        if (existing == range) {
            return;
        }
        throw SheetError("the cells " + rangeReference(range) +
                         " cannot be merged: they overlap the merged cells " +
                         rangeReference(existing) + ", and merged blocks cannot overlap");
    }
    // Only stored cells can hold a value: the walk costs the cells there, not the block's area.
    const int lastStored = std::min(range.lastRow, m_cells.rowCount());
    for (int r = range.firstRow; r <= lastStored; ++r) {
        for (CellRecord& cell : m_cells.ensureRow(r).cells) {
            const bool inside = cell.column >= range.firstColumn && cell.column <= range.lastColumn;
            if (inside && (r != range.firstRow || cell.column != range.firstColumn)) {
                cell.kind = CellKind::Empty;
                cell.number = 0;
            }
        }
    }
    m_merges.push_back(range);
    try {
        m_mergeIndex.add(m_merges, m_merges.size() - 1);
    } catch (...) {
        m_merges.pop_back();
        m_mergeIndex.invalidate();
        throw;
    }
}

void Worksheet::unmerge(const CellRange& range) {
    checkRange(range);
    if (std::erase_if(m_merges, [&](const CellRange& m) { return m.overlaps(range); }) > 0) {
        m_mergeIndex.invalidate(); // the later merges have moved up the list
    }
}

std::optional<CellRange> Worksheet::mergeArea(int row, int column) const {
    if (const auto id = m_mergeIndex.find(m_merges, row, column)) {
        return m_merges[*id];
    }
    return std::nullopt;
}

// --- columns ---

namespace {

void checkColumn(int column) {
    checkCell(1, column);
}

} // namespace

int Worksheet::columnWidthPixels(int column) const {
    checkColumn(column);
    const auto index = static_cast<std::size_t>(column - 1);
    if (index < m_columnPixels.size() && m_columnPixels[index] >= 0) {
        return m_columnPixels[index];
    }
    return kDefaultColumnWidthPixels;
}

void Worksheet::setColumnWidthPixels(int column, int pixels) {
    checkColumn(column);
    const int widest = columnPixelsFromChars(kMaxColumnWidthChars);
    if (pixels < 0 || pixels > widest) {
        throw SheetError("the column width of " + std::to_string(pixels) +
                         " pixels is refused: a column is 0 to " + std::to_string(widest) +
                         " pixels wide");
    }
    const auto index = static_cast<std::size_t>(column - 1);
    if (index >= m_columnPixels.size()) {
        m_columnPixels.resize(index + 1, -1);
    }
    m_columnPixels[index] = pixels;
}

double Worksheet::columnWidth(int column) const {
    return columnCharsFromPixels(columnWidthPixels(column));
}

void Worksheet::setColumnWidth(int column, double chars) {
    checkColumn(column);
    setColumnWidthPixels(column, columnPixelsFromChars(chars));
}

double Worksheet::columnWidthPoints(int column) const {
    return pointsFromPixels(columnWidthPixels(column));
}

bool Worksheet::hasCustomWidth(int column) const {
    checkColumn(column);
    const auto index = static_cast<std::size_t>(column - 1);
    return index < m_columnPixels.size() && m_columnPixels[index] >= 0;
}

// --- geometry ---

double Worksheet::columnLeft(int column) const {
    checkColumn(column);
    long pixels = static_cast<long>(column - 1) * kDefaultColumnWidthPixels;
    const std::size_t known = std::min(m_columnPixels.size(), static_cast<std::size_t>(column - 1));
    for (std::size_t i = 0; i < known; ++i) {
        if (m_columnPixels[i] >= 0) {
            pixels += m_columnPixels[i] - kDefaultColumnWidthPixels;
        }
    }
    return pointsFromPixels(static_cast<double>(pixels));
}

double Worksheet::rowTop(int row) const {
    checkCell(row, 1);
    double top = 0;
    const int known = std::min(m_cells.rowCount(), row - 1);
    for (int r = 1; r <= known; ++r) {
        const double h = m_cells.row(r).height;
        top += h >= 0 ? h : kDefaultRowHeightPoints;
    }
    return top + (row - 1 - known) * kDefaultRowHeightPoints;
}

RangeGeometry Worksheet::geometry(const CellRange& range) const {
    checkRange(range);
    RangeGeometry g;
    g.left = columnLeft(range.firstColumn);
    g.top = rowTop(range.firstRow);
    g.width = (range.lastColumn < kMaxColumns
                   ? columnLeft(range.lastColumn + 1)
                   : columnLeft(range.lastColumn) + columnWidthPoints(range.lastColumn)) -
              g.left;
    g.height = (range.lastRow < kMaxRows ? rowTop(range.lastRow + 1)
                                         : rowTop(range.lastRow) + rowHeight(range.lastRow)) -
               g.top;
    return g;
}

Worksheet::CellPoint Worksheet::cellAt(double left, double top) const {
    CellPoint point;
    double x = 0;
    int column = 1;
    while (column < kMaxColumns) {
        const double w = columnWidthPoints(column);
        if (left < x + w) {
            break;
        }
        x += w;
        ++column;
    }
    point.column = column;
    point.columnOffset = left - x;
    double y = 0;
    int row = 1;
    while (row < kMaxRows) {
        const double h = rowHeight(row);
        if (top < y + h) {
            break;
        }
        y += h;
        ++row;
        if (row > m_cells.rowCount() && top >= y) {
            // Beyond the stored rows every row has the default height.
            const int more = static_cast<int>((top - y) / kDefaultRowHeightPoints);
            const int step = std::min(more, kMaxRows - row);
            row += step;
            y += step * kDefaultRowHeightPoints;
            break;
        }
    }
    point.row = row;
    point.rowOffset = top - y;
    return point;
}

} // namespace qof::sheethost
