// The type library of SheetHost.so: one dispatch interface per published object and the
// creatable class "Application". It is the one source of the objects' names, dispatch
// identifiers, parameter names and registry entries.
#pragma once

#include "platform/automation/TypeData.h"

namespace qof::sheethost {

// Dispatch identifiers, shared by every interface that has a member of that name. Collections
// answer Item as their default member; a range's default member is _Default.
enum Dispid : automation::DISPID {
    DISPID_Default = 0, // DISPID_VALUE
    DISPID_Visible = 1,
    DISPID_DisplayAlerts,
    DISPID_Interactive,
    DISPID_Workbooks,
    DISPID_ActiveWindow,
    DISPID_Quit,
    DISPID_DisplayGridlines,
    DISPID_Count,
    DISPID_Add,
    DISPID_Name,
    DISPID_Worksheets,
    DISPID_SaveAs,
    DISPID_Columns,
    DISPID_Rows,
    DISPID_Cells,
    DISPID_Range,
    DISPID_Shapes,
    DISPID_Index,
    DISPID_ColumnWidth,
    DISPID_Width,
    DISPID_RowHeight,
    DISPID_Height,
    DISPID_Insert,
    DISPID_Item,
    DISPID_Row,
    DISPID_Column,
    DISPID_MergeCells,
    DISPID_Interior,
    DISPID_Borders,
    DISPID_Font,
    DISPID_HorizontalAlignment,
    DISPID_VerticalAlignment,
    DISPID_WrapText,
    DISPID_Orientation,
    DISPID_Value,
    DISPID_NumberFormat,
    DISPID_Left,
    DISPID_Top,
    DISPID_Color,
    DISPID_Pattern,
    DISPID_Weight,
    DISPID_LineStyle,
    DISPID_Size,
    DISPID_Bold,
    DISPID_Italic,
    DISPID_Underline,
    DISPID_Strikethrough,
    DISPID_AddPicture,
    DISPID_AddShape,
    DISPID_Fill,
    DISPID_Line,
    DISPID_Placement,
    DISPID_TextFrame,
    DISPID_Characters,
    DISPID_Text,
    DISPID_BackColor,
    DISPID_ForeColor,
    DISPID_Transparency,
    DISPID_PageSetup,
    DISPID_PaperSize,
    DISPID_LeftMargin,
    DISPID_RightMargin,
    DISPID_TopMargin,
    DISPID_BottomMargin,
    DISPID_HeaderMargin,
    DISPID_FooterMargin,
    DISPID_Zoom,
    DISPID_FitToPagesWide,
    DISPID_FitToPagesTall,
};

extern const automation::TypeData ApplicationType;
extern const automation::TypeData WindowType;
extern const automation::TypeData WorkbooksType;
extern const automation::TypeData WorkbookType;
extern const automation::TypeData WorksheetsType;
extern const automation::TypeData WorksheetType;
extern const automation::TypeData ColumnsType;
extern const automation::TypeData ColumnType;
extern const automation::TypeData RowsType;
extern const automation::TypeData RowType;
extern const automation::TypeData RangeType;
extern const automation::TypeData InteriorType;
extern const automation::TypeData BordersType;
extern const automation::TypeData BorderType;
extern const automation::TypeData FontType;
extern const automation::TypeData ShapesType;
extern const automation::TypeData ShapeType;
extern const automation::TypeData FillFormatType;
extern const automation::TypeData LineFormatType;
extern const automation::TypeData TextFrameType;
extern const automation::TypeData CharactersType;
extern const automation::TypeData PageSetupType;
// The creatable class; its ProgID is "Excel.Application".
extern const automation::TypeData ApplicationClass;
extern const automation::TypeLibraryData SheetHostLibrary;

} // namespace qof::sheethost
