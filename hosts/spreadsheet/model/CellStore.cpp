#include "hosts/spreadsheet/model/CellStore.h"

#include "hosts/spreadsheet/model/CellRange.h"

#include <algorithm>

namespace qof::sheethost {
namespace {

auto columnLess = [](const CellRecord& cell, int column) { return cell.column < column; };

} // namespace

RowRecord& CellStore::ensureRow(int row) {
    if (row > rowCount()) {
        std::size_t missing = static_cast<std::size_t>(row - rowCount());
        if (m_gapStart + m_gapSize == m_rows.size()) {
            // The gap ends the rows: its empty records become the new rows first.
            const std::size_t taken = std::min(missing, m_gapSize);
            m_gapStart += taken;
            m_gapSize -= taken;
            missing -= taken;
        }
        m_rows.resize(m_rows.size() + missing);
    }
    return m_rows[slot(row)];
}

const CellRecord* CellStore::find(int row, int column) const {
    if (row < 1 || row > rowCount()) {
        return nullptr;
    }
    const auto& cells = m_rows[slot(row)].cells;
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

void CellStore::moveGapTo(std::size_t index) {
    const auto at = [this](std::size_t i) {
        return m_rows.begin() + static_cast<std::ptrdiff_t>(i);
    };
    if (index < m_gapStart) {
        // Rows index..gapStart-1 move to the gap's end.
        std::move_backward(at(index), at(m_gapStart), at(m_gapStart + m_gapSize));
        const std::size_t vacated = std::min(m_gapStart - index, m_gapSize);
        std::fill(at(index), at(index + vacated), RowRecord{});
    } else if (index > m_gapStart) {
        // Rows after the gap, up to row index, move to its start.
        std::move(at(m_gapStart + m_gapSize), at(index + m_gapSize), at(m_gapStart));
        const std::size_t vacated = std::min(index - m_gapStart, m_gapSize);
        std::fill(at(index + m_gapSize - vacated), at(index + m_gapSize), RowRecord{});
    }
    m_gapStart = index;
}

void CellStore::insertRow(int row) {
    if (row > rowCount()) {
        return;
    }
    const auto index = static_cast<std::size_t>(row - 1);
    if (m_gapSize == 0) {
        // A new gap of a quarter of the rows: as many insertions again before the next copy.
        const std::size_t size = std::max<std::size_t>(16, m_rows.size() / 4);
        m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(index), size, RowRecord{});
        m_gapStart = index;
        m_gapSize = size;
    } else {
        moveGapTo(index);
    }
    ++m_gapStart; // the gap's first empty record is the new row
    --m_gapSize;
    if (rowCount() > kMaxRows) {
        // The last row is empty: the caller refuses to push a used row off the sheet.
        if (m_gapStart + m_gapSize == m_rows.size()) {
            m_rows[--m_gapStart] = RowRecord{};
            ++m_gapSize;
        } else {
            m_rows.pop_back();
        }
    }
}

std::size_t CellStore::cellCount() const {
    std::size_t count = 0;
    for (const auto& row : m_rows) { // the gap's records hold no cell
        count += row.cells.size();
    }
    return count;
}

} // namespace qof::sheethost
