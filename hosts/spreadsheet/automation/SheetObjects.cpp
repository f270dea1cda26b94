// A worksheet, its columns and its rows.
#include "hosts/spreadsheet/automation/Objects.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"

#include <utility>

namespace qof::sheethost {
namespace {

constexpr MemberKind Get = MemberKind::PropertyGet;

int columnAt(const Arguments& args, std::size_t i) {
    const int column = args.indexOf(i, "the column number");
    if (column < 1 || column > kMaxColumns) {
        throw SheetError("column " + std::to_string(column) + " lies outside the sheet (1 to " +
                         std::to_string(kMaxColumns) + ")");
    }
    return column;
}

int rowAt(const Arguments& args, std::size_t i) {
    const int row = args.indexOf(i, "the row number");
    if (row < 1 || row > kMaxRows) {
        throw SheetError("row " + std::to_string(row) + " lies outside the sheet (1 to " +
                         std::to_string(kMaxRows) + ")");
    }
    return row;
}

// A block given as a reference text ("A1:C3", "B2") or a Range object of this sheet.
CellRange blockOf(const HostObject& asker, Worksheet& sheet, const Arguments& args, std::size_t i) {
    const VARIANT& value = args.variant(i);
    if (value.vt == automation::VT_BSTR) {
        return parseRangeReference(args.text(i));
    }
    Worksheet* owner = nullptr;
    const CellRange* range = rangeOf(asker, value, &owner);
    if (range == nullptr || owner != &sheet) {
        throw SheetError("a cell of Range must be a reference such as \"A1\" or a cell of the "
                         "same worksheet");
    }
    return *range;
}

class WorksheetObject final : public HostObject {
public:
    WorksheetObject(SessionRef session, Worksheet& sheet)
        : HostObject(WorksheetType, std::move(session)), m_sheet(sheet) {}

    Worksheet& sheet() const { return m_sheet; }

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_Name:
            if (kind == Get) {
                setResult(result, m_sheet.name());
            } else {
                m_sheet.setName(args.text(0));
                // A sheet just named is the one the active window shows.
                m_sheet.workbook().setActiveSheet(m_sheet);
                session().setActiveWorkbook(m_sheet.workbook());
            }
            return;
        case DISPID_Index:
            setResult(result, m_sheet.workbook().indexOf(m_sheet) + 1);
            return;
        case DISPID_Columns:
            setResult(result, args.isMissing(0)
                                  ? newColumns(sharedSession(), m_sheet)
                                  : newColumn(sharedSession(), m_sheet, columnAt(args, 0)));
            return;
        case DISPID_Rows:
            setResult(result, args.isMissing(0) ? newRows(sharedSession(), m_sheet)
                                                : newRow(sharedSession(), m_sheet, rowAt(args, 0)));
            return;
        case DISPID_Cells:
            setResult(result, m_ranges.rangeFor(sharedSession(), m_sheet, cells(args)));
            return;
        case DISPID_Range: {
            CellRange block = blockOf(*this, m_sheet, args, 0);
            if (!args.isMissing(1)) {
                const CellRange other = blockOf(*this, m_sheet, args, 1);
                block = CellRange{std::min(block.firstRow, other.firstRow),
                                  std::min(block.firstColumn, other.firstColumn),
                                  std::max(block.lastRow, other.lastRow),
                                  std::max(block.lastColumn, other.lastColumn)};
            }
            setResult(result, m_ranges.rangeFor(sharedSession(), m_sheet, block));
            return;
        }
        case DISPID_Shapes:
            setResult(result, newShapes(sharedSession(), m_sheet));
            return;
        case DISPID_PageSetup:
            setResult(result, newPageSetup(sharedSession(), m_sheet));
            return;
        default:
            noSuchMember(id);
        }
    }

    // Cells(row, column) is one cell; Cells alone, every cell of the sheet.
    static CellRange cells(const Arguments& args) {
        if (args.isMissing(0) && args.isMissing(1)) {
            return {1, 1, kMaxRows, kMaxColumns};
        }
        if (args.isMissing(0) || args.isMissing(1)) {
            throw SheetError("cells takes both a row and a column");
        }
        return CellRange::cell(rowAt(args, 0), columnAt(args, 1));
    }

    Worksheet& m_sheet;
    RangeSpare m_ranges;
};

class ColumnsObject final : public HostObject {
public:
    ColumnsObject(SessionRef session, Worksheet& sheet)
        : HostObject(ColumnsType, std::move(session)), m_sheet(sheet) {}

private:
    void member(DISPID id, MemberKind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_Count:
            setResult(result, kMaxColumns);
            return;
        case DISPID_Default:
            setResult(result, newColumn(sharedSession(), m_sheet, columnAt(args, 0)));
            return;
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
};

class ColumnObject final : public HostObject {
public:
    ColumnObject(SessionRef session, Worksheet& sheet, int column)
        : HostObject(ColumnType, std::move(session)), m_sheet(sheet), m_column(column) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_ColumnWidth:
            if (kind == Get) {
                setResult(result, m_sheet.columnWidth(m_column));
            } else {
                m_sheet.setColumnWidth(m_column, args.number(0));
            }
            return;
        case DISPID_Width:
            setResult(result, m_sheet.columnWidthPoints(m_column));
            return;
        case DISPID_Column:
            setResult(result, m_column);
            return;
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
    int m_column;
};

class RowsObject final : public HostObject {
public:
    RowsObject(SessionRef session, Worksheet& sheet)
        : HostObject(RowsType, std::move(session)), m_sheet(sheet) {}

private:
    void member(DISPID id, MemberKind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_Count:
            setResult(result, kMaxRows);
            return;
        case DISPID_Default:
            setResult(result, newRow(sharedSession(), m_sheet, rowAt(args, 0)));
            return;
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
};

class RowObject final : public HostObject {
public:
    RowObject(SessionRef session, Worksheet& sheet, int row)
        : HostObject(RowType, std::move(session)), m_sheet(sheet), m_row(row) {}

private:
    void member(DISPID id, MemberKind kind, const Arguments& args, VARIANT* result) override {
        switch (id) {
        case DISPID_RowHeight:
            if (kind == Get) {
                setResult(result, m_sheet.rowHeight(m_row));
            } else {
                m_sheet.setRowHeight(m_row, args.number(0));
            }
            return;
        case DISPID_Height:
            setResult(result, m_sheet.rowHeight(m_row));
            return;
        case DISPID_Row:
            setResult(result, m_row);
            return;
        case DISPID_Insert:
            m_sheet.insertRow(m_row);
            return;
        default:
            noSuchMember(id);
        }
    }

    Worksheet& m_sheet;
    int m_row;
};

} // namespace

IDispatch* newWorksheet(SessionRef session, Worksheet& sheet) {
    return new WorksheetObject(std::move(session), sheet);
}
IDispatch* newColumns(SessionRef session, Worksheet& sheet) {
    return new ColumnsObject(std::move(session), sheet);
}
IDispatch* newColumn(SessionRef session, Worksheet& sheet, int column) {
    return new ColumnObject(std::move(session), sheet, column);
}
IDispatch* newRows(SessionRef session, Worksheet& sheet) {
    return new RowsObject(std::move(session), sheet);
}
IDispatch* newRow(SessionRef session, Worksheet& sheet, int row) {
    return new RowObject(std::move(session), sheet, row);
}

Worksheet* worksheetOf(const HostObject& asker, const VARIANT& value) {
    const auto* object = asker.peer<WorksheetObject>(value, WorksheetType);
    return object == nullptr ? nullptr : &object->sheet();
}

} // namespace qof::sheethost
