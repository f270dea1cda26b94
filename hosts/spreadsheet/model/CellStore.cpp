#include "hosts/spreadsheet/model/CellStore.h"

#include "hosts/spreadsheet/model/CellRange.h"

#include <algorithm>

namespace qof::sheethost {
namespace {

auto columnLess = [](const CellRecord& cell, int column) { return cell.column < column; };

} // namespace

RowRecord& CellStore::ensureRow(int row) {
    if (static_cast<std::size_t>(row) > m_rows.size()) {
        m_rows.resize(static_cast<std::size_t>(row));
    }
    return m_rows[static_cast<std::size_t>(row - 1)];
}

const CellRecord* CellStore::find(int row, int column) const {
    if (row < 1 || row > rowCount()) {
        return nullptr;
    }
    const auto& cells = m_rows[static_cast<std::size_t>(row - 1)].cells;
    const auto it = std::lower_bound(cells.begin(), cells.end(), column, columnLess);
    return it != cells.end() && it->column == column ? &*it : nullptr;
}

CellRecord& CellStore::ensure(int row, int column) {
    auto& cells = ensureRow(row).cells;
    // Sheets are mostly written left to right, each cell's properties one after the other:
    // the last cell of the row, or a new one after it, is the common case.
    if (cells.empty() || cells.back().column < column) {
        CellRecord& cell = cells.emplace_back();
        cell.column = static_cast<std::uint16_t>(column);
        return cell;
    }
    if (cells.back().column == column) {
        return cells.back();
    }
    const auto it = std::lower_bound(cells.begin(), cells.end(), column, columnLess);
    if (it != cells.end() && it->column == column) {
        return *it;
    }
    CellRecord fresh;
    fresh.column = static_cast<std::uint16_t>(column);
    return *cells.insert(it, fresh);
}

void CellStore::insertRow(int row) {
    if (row > rowCount()) {
        return;
    }
    m_rows.insert(m_rows.begin() + (row - 1), RowRecord{});
    if (m_rows.size() > static_cast<std::size_t>(kMaxRows)) {
        m_rows.pop_back(); // empty: the caller refuses to push a used row off the sheet
    }
}

std::size_t CellStore::cellCount() const {
    std::size_t count = 0;
    for (const auto& row : m_rows) {
        count += row.cells.size();
    }
    return count;
}

} // namespace qof::sheethost
