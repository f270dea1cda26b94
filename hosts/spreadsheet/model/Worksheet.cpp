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

void Worksheet::setPageSetup(const PageSetup& setup) {
    checkPageSetup(setup);
    m_pageSetup = setup;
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
    m_mergesBottom = std::max(m_mergesBottom, range.lastRow);
}

void Worksheet::unmerge(const CellRange& range) {
    checkRange(range);
    if (std::erase_if(m_merges, [&](const CellRange& m) { return m.overlaps(range); }) > 0) {
        m_mergeIndex.invalidate(); // the later merges have moved up the list
        m_mergesBottom = 0;
        for (const CellRange& m : m_merges) {
            m_mergesBottom = std::max(m_mergesBottom, m.lastRow);
        }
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
    widthChanged(column);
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

void Worksheet::heightChanged(int row) const {
    if (static_cast<std::size_t>(row) < m_rowTops.size()) {
        m_rowTops.resize(static_cast<std::size_t>(row));
    }
}

void Worksheet::widthChanged(int column) const {
    if (static_cast<std::size_t>(column) < m_columnLefts.size()) {
        m_columnLefts.resize(static_cast<std::size_t>(column));
    }
}

double Worksheet::storedRowsHeight(int rows) const {
    for (auto r = static_cast<int>(m_rowTops.size()); r <= rows; ++r) {
        const double h = m_cells.row(r).height;
        m_rowTops.push_back(m_rowTops.back() + (h >= 0 ? h : kDefaultRowHeightPoints));
    }
    return m_rowTops[static_cast<std::size_t>(rows)];
}

long long Worksheet::columnsWidthPixels(int columns) const {
    const auto known = static_cast<int>(std::min(m_columnPixels.size(), std::size_t(columns)));
    for (auto c = static_cast<int>(m_columnLefts.size()); c <= known; ++c) {
        const int w = m_columnPixels[static_cast<std::size_t>(c - 1)];
        m_columnLefts.push_back(m_columnLefts.back() + (w >= 0 ? w : kDefaultColumnWidthPixels));
    }
    return m_columnLefts[static_cast<std::size_t>(known)] +
           static_cast<long long>(columns - known) * kDefaultColumnWidthPixels;
}

double Worksheet::columnLeft(int column) const {
    checkColumn(column);
    return pointsFromPixels(static_cast<double>(columnsWidthPixels(column - 1)));
}

double Worksheet::rowTop(int row) const {
    checkCell(row, 1);
    const int known = std::min(m_cells.rowCount(), row - 1);
    return storedRowsHeight(known) + (row - 1 - known) * kDefaultRowHeightPoints;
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
    // The first column whose right edge lies beyond `left`, as a walk from column 1 would find
    // it: the sums of widths are whole pixels, so their points are exact however added.
    int low = 1;
    int high = kMaxColumns; // kMaxColumns: no column before the last one ends beyond `left`
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (left < pointsFromPixels(static_cast<double>(columnsWidthPixels(middle)))) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    const double x = pointsFromPixels(static_cast<double>(columnsWidthPixels(low - 1)));
    point.column = low;
    point.columnOffset = left - x;

    // Rows: the stored ones through their sums (bottom edges in walking order), then the walk
    // on from there.
    double y = 0;
    int row = 1;
    bool found = false;
    const int stored = std::min(m_cells.rowCount(), kMaxRows - 1);
    if (stored > 0) {
        storedRowsHeight(stored);
        const auto begin = m_rowTops.begin() + 1;
        row = static_cast<int>(std::upper_bound(begin, begin + stored, top) - begin) + 1;
        y = m_rowTops[static_cast<std::size_t>(row - 1)];
        found = row <= stored;
        if (!found && row > m_cells.rowCount() && top >= y) {
            const int more = static_cast<int>((top - y) / kDefaultRowHeightPoints);
            const int step = std::min(more, kMaxRows - row);
            row += step;
            y += step * kDefaultRowHeightPoints;
            found = true;
        }
    }
    while (!found && row < kMaxRows) {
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
