// Cell addresses and rectangular blocks of cells. Rows and columns are 1-based, as the
// application numbers them: row 1..kMaxRows, column 1..kMaxColumns (A..XFD).
#pragma once

#include <string>
#include <string_view>

namespace qof::sheethost {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

struct CellAddress {
    int row = 1;
    int column = 1;
    friend bool operator==(const CellAddress&, const CellAddress&) = default;
};

// The block from (firstRow, firstColumn) to (lastRow, lastColumn), both corners included.
// A valid range has 1 <= first <= last <= the limit on both axes.
struct CellRange {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;

    static CellRange cell(int row, int column) { return {row, column, row, column}; }
    // The block between two cells given in any order (as Range(cell, cell) takes them).
    static CellRange spanning(CellAddress a, CellAddress b);

    int rowCount() const { return lastRow - firstRow + 1; }
    int columnCount() const { return lastColumn - firstColumn + 1; }
    bool isSingleCell() const { return firstRow == lastRow && firstColumn == lastColumn; }
    bool contains(int row, int column) const {
        return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
    }
    bool overlaps(const CellRange& other) const {
        return firstRow <= other.lastRow && other.firstRow <= lastRow &&
               firstColumn <= other.lastColumn && other.firstColumn <= lastColumn;
    }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// The refusals of the checks below, out of line: every call on a cell makes the checks.
[[noreturn]] void refuseCell(int row, int column);
[[noreturn]] void refuseRange(const CellRange& range);

// Throws SheetError when the cell or block lies outside the sheet.
inline void checkCell(int row, int column) {
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
        refuseCell(row, column);
    }
}

inline void checkRange(const CellRange& range) {
    checkCell(range.firstRow, range.firstColumn);
    checkCell(range.lastRow, range.lastColumn);
    if (range.firstRow > range.lastRow || range.firstColumn > range.lastColumn) {
        refuseRange(range);
    }
}

// "A" for 1, "Z" for 26, "AA" for 27 ... "XFD" for 16384.
std::string columnLetters(int column);
// "B3", "A1:C3" (a single cell gives "B3").
std::string cellReference(int row, int column);
std::string rangeReference(const CellRange& range);

// Reads "B3", "$B$3", "A1:C3" (letters in either case); throws SheetError naming the text
// when it is no cell or block reference of the sheet.
CellRange parseRangeReference(std::string_view text);

} // namespace qof::sheethost
