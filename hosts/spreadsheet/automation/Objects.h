// Makers of the application's objects, one reference handed to the caller. Objects are views:
// they name a workbook, sheet, block of cells or shape of the session and hold nothing else,
// so two objects for the same cells see the same state.
#pragma once

#include "hosts/spreadsheet/automation/HostObject.h"
#include "hosts/spreadsheet/model/CellRange.h"
#include "hosts/spreadsheet/model/Shape.h"

namespace qof::sheethost {

class Workbook;
class Worksheet;

using SessionRef = std::shared_ptr<Session>;

IDispatch* newApplication(SessionRef session);
IDispatch* newWindow(SessionRef session, Workbook& book);
IDispatch* newWorkbooks(SessionRef session);
IDispatch* newWorkbook(SessionRef session, Workbook& book);
IDispatch* newWorksheets(SessionRef session, Workbook& book);
IDispatch* newWorksheet(SessionRef session, Worksheet& sheet);
IDispatch* newColumns(SessionRef session, Worksheet& sheet);
IDispatch* newColumn(SessionRef session, Worksheet& sheet, int column);
IDispatch* newRows(SessionRef session, Worksheet& sheet);
IDispatch* newRow(SessionRef session, Worksheet& sheet, int row);
IDispatch* newRange(SessionRef session, Worksheet& sheet, const CellRange& range);

// The last Range object made through it, given the next block asked for when nobody else holds
// it any more (a client that reaches every cell anew then costs one object, not one a cell).
class RangeSpare {
public:
    RangeSpare() = default;
    RangeSpare(const RangeSpare&) = delete;
    RangeSpare& operator=(const RangeSpare&) = delete;
    ~RangeSpare();

    IDispatch* rangeFor(SessionRef session, Worksheet& sheet, const CellRange& range);

private:
    HostObject* m_range = nullptr; // one reference held
};
IDispatch* newShapes(SessionRef session, Worksheet& sheet);
IDispatch* newPageSetup(SessionRef session, Worksheet& sheet);
IDispatch* newShape(SessionRef session, Worksheet& sheet, ShapeId id);
IDispatch* newShapeFont(SessionRef session, Worksheet& sheet, ShapeId id);

// The block a Range object covers, when `value` is a Range of this session; else null.
const CellRange* rangeOf(const HostObject& asker, const VARIANT& value, Worksheet** sheet);
// The sheet a Worksheet object stands for, when `value` is one of this session; else null.
Worksheet* worksheetOf(const HostObject& asker, const VARIANT& value);

} // namespace qof::sheethost
