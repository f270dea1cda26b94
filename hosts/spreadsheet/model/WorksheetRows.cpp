// Row heights and row insertion.
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Units.h"
#include "hosts/spreadsheet/model/Worksheet.h"

namespace qof::sheethost {

double Worksheet::rowHeight(int row) const {
    checkCell(row, 1);
    if (row <= m_cells.rowCount() && m_cells.row(row).height >= 0) {
        return m_cells.row(row).height;
    }
    return kDefaultRowHeightPoints;
}

void Worksheet::setRowHeight(int row, double points) {
    checkCell(row, 1);
    checkRowHeight(points);
    m_cells.ensureRow(row).height = points;
    heightChanged(row);
}

bool Worksheet::hasCustomHeight(int row) const {
    checkCell(row, 1);
    return row <= m_cells.rowCount() && m_cells.row(row).height >= 0;
}

void Worksheet::insertRow(int row) {
    checkCell(row, 1);
    const bool lastRowUsed =
        m_mergesBottom == kMaxRows ||
        (m_cells.rowCount() >= kMaxRows &&
         (!m_cells.row(kMaxRows).cells.empty() || m_cells.row(kMaxRows).height >= 0));
    if (lastRowUsed) {
        throw SheetError("a row cannot be inserted: the last row of the sheet is in use and "
                         "would be pushed off the sheet");
    }
    m_cells.insertRow(row);
    heightChanged(row);
    if (row <= m_mergesBottom) { // merges above the new row stay where they are
        m_mergeIndex.invalidate();
        for (CellRange& merge : m_merges) {
            if (merge.firstRow >= row) {
                ++merge.firstRow;
                ++merge.lastRow;
            } else if (merge.lastRow >= row) {
                ++merge.lastRow; // the merge straddles the new row and takes it in
            }
        }
        ++m_mergesBottom;
    }
    for (Shape& shape : m_shapes) {
        if (shape.m_placement == Placement::FreeFloating) {
            continue;
        }
        if (shape.m_fromRow >= row && shape.m_fromRow < kMaxRows) {
            ++shape.m_fromRow;
        }
        if (shape.m_placement == Placement::MoveAndSize && shape.m_toRow >= row &&
            shape.m_toRow < kMaxRows) {
            ++shape.m_toRow;
        }
    }
}

} // namespace qof::sheethost
