// Compact storage of a worksheet's cells: one record of 16 bytes per cell that holds a value
// or a format, grouped by row and sorted by column; texts are ids into the workbook's string
// pool, formats ids into its style table. Readers (the package writer) walk it row by row.
#pragma once

#include <cstdint>
#include <vector>

namespace qof::sheethost {

enum class CellKind : std::uint8_t { Empty, Number, Text };

struct CellRecord {
    union {
        double number;
        std::uint32_t text; // string pool id
    };
    std::uint32_t style = 0; // style table id; 0 is the default format
    std::uint16_t column = 1;
    CellKind kind = CellKind::Empty;

    CellRecord() : number(0) {}
};

struct RowRecord {
    std::vector<CellRecord> cells; // sorted by column
    double height = -1;            // points; negative: the default height
};

class CellStore {
public:
    // Rows 1..rowCount() may hold cells or a height; rows beyond hold nothing.
    int rowCount() const { return static_cast<int>(m_rows.size() - m_gapSize); }
    const RowRecord& row(int row) const { return m_rows[slot(row)]; }
    RowRecord& ensureRow(int row);

    const CellRecord* find(int row, int column) const;
    CellRecord& ensure(int row, int column);

    // Moves rows `row`.. one down; an empty row takes place `row`. The last sheet row must be
    // empty (the caller checks).
    void insertRow(int row);
    std::size_t cellCount() const;

private:
    std::size_t slot(int row) const {
        const auto index = static_cast<std::size_t>(row - 1);
        return index < m_gapStart ? index : index + m_gapSize;
    }
    void moveGapTo(std::size_t index);

    // The rows in order, with a gap of m_gapSize empty records at m_gapStart: rows inserted one
    // after the other at nearby places (tall rows split from the bottom up) move only the rows
    // between those places, not every row below.
    std::vector<RowRecord> m_rows;
    std::size_t m_gapStart = 0;
    std::size_t m_gapSize = 0;
};

} // namespace qof::sheethost
