// Row heights and row insertion.
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Units.h"
#include "hosts/spreadsheet/model/Worksheet.h"

#include <algorithm>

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
    if (row > m_shapesBottom) { // shapes above the new row stay where they are
        return;
    }
    m_shapesBottom = 0;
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
        m_shapesBottom = std::max(m_shapesBottom, movingRow(shape));
    }
}

int Worksheet::movingRow(const Shape& shape) {
    switch (shape.m_placement) {
    case Placement::FreeFloating:
        return 0;
    case Placement::Move:
        return shape.m_fromRow;
    case Placement::MoveAndSize:
        break;
    }
    return std::max(shape.m_fromRow, shape.m_toRow);
}

} // namespace qof::sheethost
