#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"

#include "platform/automation/WellKnownClasses.h"

namespace qof::sheethost {

using namespace automation;

namespace {

constexpr MemberKind Method = MemberKind::Method;
constexpr MemberKind Get = MemberKind::PropertyGet;
constexpr MemberKind Put = MemberKind::PropertyPut;

// Identifiers: one family, told apart by the first field.
constexpr GUID guidOf(uint32_t n) {
    return {0x7E3C1A00 + n, 0x4B2D, 0x4F61, {0x9A, 0x1E, 0x3C, 0x55, 0x8D, 0x20, 0x61, 0xB7}};
}

constexpr ParamData boolValue[] = {{"Value", VT_BOOL}};
constexpr ParamData longValue[] = {{"Value", VT_I4}};
constexpr ParamData doubleValue[] = {{"Value", VT_R8}};
constexpr ParamData textValue[] = {{"Value", VT_BSTR}};
constexpr ParamData variantValue[] = {{"Value", VT_VARIANT}};
constexpr ParamData optionalIndex[] = {{"Index", VT_VARIANT, true}};
constexpr ParamData index[] = {{"Index", VT_VARIANT}};
constexpr ParamData workbooksAdd[] = {{"Template", VT_VARIANT, true}};
constexpr ParamData worksheetsAdd[] = {{"Before", VT_VARIANT, true},
                                       {"After", VT_VARIANT, true},
                                       {"Count", VT_VARIANT, true},
                                       {"Type", VT_VARIANT, true}};
constexpr ParamData saveAs[] = {{"Filename", VT_BSTR}, {"FileFormat", VT_VARIANT, true}};
constexpr ParamData optionalCell[] = {{"RowIndex", VT_VARIANT, true},
                                      {"ColumnIndex", VT_VARIANT, true}};
constexpr ParamData optionalCellValue[] = {
    {"RowIndex", VT_VARIANT, true}, {"ColumnIndex", VT_VARIANT, true}, {"Value", VT_VARIANT}};
constexpr ParamData cell[] = {{"RowIndex", VT_VARIANT}, {"ColumnIndex", VT_VARIANT, true}};
constexpr ParamData range[] = {{"Cell1", VT_VARIANT}, {"Cell2", VT_VARIANT, true}};
constexpr ParamData addPicture[] = {
    {"Filename", VT_BSTR}, {"LinkToFile", VT_BOOL}, {"SaveWithDocument", VT_BOOL},
    {"Left", VT_R8},       {"Top", VT_R8},          {"Width", VT_R8},
    {"Height", VT_R8}};
constexpr ParamData addShape[] = {
    {"Type", VT_I4}, {"Left", VT_R8}, {"Top", VT_R8}, {"Width", VT_R8}, {"Height", VT_R8}};
constexpr ParamData characters[] = {{"Start", VT_VARIANT, true}, {"Length", VT_VARIANT, true}};

#define QOF_READ_WRITE(NAME, TYPE, PARAMS, HELP)                                                   \
    {DISPID_##NAME, Get, #NAME, {}, TYPE, HELP}, {                                                 \
        DISPID_##NAME, Put, #NAME, PARAMS, VT_EMPTY, HELP                                          \
    }

constexpr MemberData applicationMembers[] = {
    QOF_READ_WRITE(Visible, VT_BOOL, boolValue, "Whether the application shows a window"),
    QOF_READ_WRITE(DisplayAlerts, VT_BOOL, boolValue, "Whether the application asks questions"),
    QOF_READ_WRITE(Interactive, VT_BOOL, boolValue, "Whether the application takes user input"),
    {DISPID_Workbooks, Get, "Workbooks", optionalIndex, VT_DISPATCH,
     "The open workbooks, or the one at Index"},
    {DISPID_ActiveWindow,
     Get,
     "ActiveWindow",
     {},
     VT_DISPATCH,
     "The window of the active worksheet"},
    {DISPID_Quit, Method, "Quit", {}, VT_EMPTY, "Closes every workbook without saving"},
};

constexpr MemberData windowMembers[] = {
    QOF_READ_WRITE(DisplayGridlines, VT_BOOL, boolValue,
                   "Whether the active worksheet shows its grid lines"),
};

constexpr MemberData workbooksMembers[] = {
    {DISPID_Count, Get, "Count", {}, VT_I4, "Number of open workbooks"},
    {DISPID_Default, Get, "Item", index, VT_DISPATCH, "The workbook at Index, from 1"},
    {DISPID_Add, Method, "Add", workbooksAdd, VT_DISPATCH,
     "Opens a new workbook with one worksheet"},
};

constexpr MemberData workbookMembers[] = {
    {DISPID_Worksheets, Get, "Worksheets", optionalIndex, VT_DISPATCH,
     "The worksheets, or the one at Index (number or name)"},
    {DISPID_Name, Get, "Name", {}, VT_BSTR, "Name of the workbook"},
    {DISPID_SaveAs, Method, "SaveAs", saveAs, VT_EMPTY, "Saves the workbook under a file name"},
};

constexpr MemberData worksheetsMembers[] = {
    {DISPID_Count, Get, "Count", {}, VT_I4, "Number of worksheets"},
    {DISPID_Default, Get, "Item", index, VT_DISPATCH,
     "The worksheet at Index (from 1) or with that name"},
    {DISPID_Add, Method, "Add", worksheetsAdd, VT_DISPATCH,
     "Adds a worksheet before or after another one and makes it active"},
};

constexpr MemberData worksheetMembers[] = {
    QOF_READ_WRITE(Name, VT_BSTR, textValue, "Name of the worksheet"),
    {DISPID_Index, Get, "Index", {}, VT_I4, "Position of the worksheet, from 1"},
    {DISPID_Columns, Get, "Columns", optionalIndex, VT_DISPATCH,
     "The columns, or the one at Index"},
    {DISPID_Rows, Get, "Rows", optionalIndex, VT_DISPATCH, "The rows, or the one at Index"},
    {DISPID_Cells, Get, "Cells", optionalCell, VT_DISPATCH,
     "Every cell, or the one at RowIndex, ColumnIndex"},
    {DISPID_Range, Get, "Range", range, VT_DISPATCH,
     "The block between two cells, or a reference such as A1:C3"},
    {DISPID_Shapes, Get, "Shapes", {}, VT_DISPATCH, "Pictures and drawn shapes"},
    {DISPID_PageSetup, Get, "PageSetup", {}, VT_DISPATCH, "How the worksheet prints"},
};

constexpr MemberData columnsMembers[] = {
    {DISPID_Count, Get, "Count", {}, VT_I4, "Number of columns"},
    {DISPID_Default, Get, "Item", index, VT_DISPATCH, "The column at Index, from 1"},
};

constexpr MemberData columnMembers[] = {
    QOF_READ_WRITE(ColumnWidth, VT_R8, doubleValue,
                   "Width in characters of the default font's digits"),
    {DISPID_Width, Get, "Width", {}, VT_R8, "Width in points"},
    {DISPID_Column, Get, "Column", {}, VT_I4, "Number of the column, from 1"},
};

constexpr MemberData rowsMembers[] = {
    {DISPID_Count, Get, "Count", {}, VT_I4, "Number of rows"},
    {DISPID_Default, Get, "Item", index, VT_DISPATCH, "The row at Index, from 1"},
};

constexpr MemberData rowMembers[] = {
    QOF_READ_WRITE(RowHeight, VT_R8, doubleValue, "Height in points"),
    {DISPID_Height, Get, "Height", {}, VT_R8, "Height in points"},
    {DISPID_Row, Get, "Row", {}, VT_I4, "Number of the row, from 1"},
    {DISPID_Insert,
     Method,
     "Insert",
     {},
     VT_EMPTY,
     "Inserts an empty row above this one, moving it and the rows below down"},
};

constexpr MemberData rangeMembers[] = {
    {DISPID_Default, Get, "_Default", optionalCell, VT_VARIANT,
     "The cell at RowIndex, ColumnIndex of the block, else the value"},
    {DISPID_Default, Put, "_Default", optionalCellValue, VT_EMPTY, "The value"},
    {DISPID_Item, Get, "Item", cell, VT_DISPATCH,
     "The cell at RowIndex, ColumnIndex counted from the block's top left"},
    {DISPID_Row, Get, "Row", {}, VT_I4, "First row of the block"},
    {DISPID_Column, Get, "Column", {}, VT_I4, "First column of the block"},
    QOF_READ_WRITE(MergeCells, VT_BOOL, boolValue, "Whether the block is one merged cell"),
    {DISPID_Interior, Get, "Interior", {}, VT_DISPATCH, "Background"},
    {DISPID_Borders, Get, "Borders", optionalIndex, VT_DISPATCH,
     "The edges, or the one at Index: 7 left, 8 top, 9 bottom, 10 right"},
    {DISPID_Font, Get, "Font", {}, VT_DISPATCH, "Font of the text"},
    QOF_READ_WRITE(HorizontalAlignment, VT_I4, longValue, "Horizontal placement of the text"),
    QOF_READ_WRITE(VerticalAlignment, VT_I4, longValue, "Vertical placement of the text"),
    QOF_READ_WRITE(WrapText, VT_BOOL, boolValue, "Whether the text wraps at the cell's width"),
    QOF_READ_WRITE(Orientation, VT_I4, longValue, "Angle of the text, -90 to 90 degrees"),
    QOF_READ_WRITE(Value, VT_VARIANT, variantValue, "Number, text or empty"),
    QOF_READ_WRITE(NumberFormat, VT_BSTR, textValue,
                   "Number format in the notation of the user's locale"),
    {DISPID_Left, Get, "Left", {}, VT_R8, "Distance in points from the sheet's left edge"},
    {DISPID_Top, Get, "Top", {}, VT_R8, "Distance in points from the sheet's top edge"},
    {DISPID_Width, Get, "Width", {}, VT_R8, "Width in points"},
    {DISPID_Height, Get, "Height", {}, VT_R8, "Height in points"},
};

constexpr MemberData interiorMembers[] = {
    QOF_READ_WRITE(Color, VT_I4, longValue, "Background colour, 0x00BBGGRR"),
    QOF_READ_WRITE(Pattern, VT_I4, longValue, "Fill pattern: 1 solid, -4142 none"),
};

constexpr MemberData bordersMembers[] = {
    {DISPID_Count, Get, "Count", {}, VT_I4, "Number of edges"},
    {DISPID_Default, Get, "Item", index, VT_DISPATCH,
     "The edge at Index: 7 left, 8 top, 9 bottom, 10 right"},
};

constexpr MemberData borderMembers[] = {
    QOF_READ_WRITE(Weight, VT_I4, longValue,
                   "Thickness: 1 hairline, 2 thin, -4138 medium, 4 thick"),
    QOF_READ_WRITE(LineStyle, VT_I4, longValue,
                   "Line: 1 continuous, -4115 dash, -4118 dot, 4 dash-dot-dot, -4142 none"),
    QOF_READ_WRITE(Color, VT_I4, longValue, "Line colour, 0x00BBGGRR"),
};

constexpr MemberData fontMembers[] = {
    QOF_READ_WRITE(Name, VT_BSTR, textValue, "Font family"),
    QOF_READ_WRITE(Size, VT_R8, doubleValue, "Size in points"),
    QOF_READ_WRITE(Bold, VT_BOOL, boolValue, "Bold"),
    QOF_READ_WRITE(Italic, VT_BOOL, boolValue, "Italic"),
    QOF_READ_WRITE(Underline, VT_I4, longValue,
                   "Underline: 2 (or true) single, -4142 (or false) none"),
    QOF_READ_WRITE(Strikethrough, VT_BOOL, boolValue, "Struck through"),
    QOF_READ_WRITE(Color, VT_I4, longValue, "Text colour, 0x00BBGGRR"),
};

constexpr MemberData shapesMembers[] = {
    {DISPID_Count, Get, "Count", {}, VT_I4, "Number of shapes"},
    {DISPID_Default, Get, "Item", index, VT_DISPATCH, "The shape at Index, from 1"},
    {DISPID_AddPicture, Method, "AddPicture", addPicture, VT_DISPATCH,
     "Embeds a picture file at a place and size in points"},
    {DISPID_AddShape, Method, "AddShape", addShape, VT_DISPATCH,
     "Draws a shape (1 rectangle) at a place and size in points"},
};

constexpr MemberData shapeMembers[] = {
    {DISPID_Fill, Get, "Fill", {}, VT_DISPATCH, "Fill of the shape"},
    {DISPID_Line, Get, "Line", {}, VT_DISPATCH, "Outline of the shape"},
    QOF_READ_WRITE(Placement, VT_I4, longValue,
                   "1 moves and sizes with cells, 2 moves with cells, 3 free floating"),
    {DISPID_TextFrame, Get, "TextFrame", {}, VT_DISPATCH, "Text of the shape"},
    QOF_READ_WRITE(Left, VT_R8, doubleValue, "Left edge in points"),
    QOF_READ_WRITE(Top, VT_R8, doubleValue, "Top edge in points"),
    QOF_READ_WRITE(Width, VT_R8, doubleValue, "Width in points"),
    QOF_READ_WRITE(Height, VT_R8, doubleValue, "Height in points"),
};

constexpr MemberData fillMembers[] = {
    QOF_READ_WRITE(Visible, VT_BOOL, boolValue, "Whether the shape is filled"),
    QOF_READ_WRITE(BackColor, VT_I4, longValue, "Fill colour, 0x00BBGGRR"),
    QOF_READ_WRITE(ForeColor, VT_I4, longValue, "Fill colour, 0x00BBGGRR"),
    QOF_READ_WRITE(Transparency, VT_R8, doubleValue, "0 opaque to 1 clear"),
};

constexpr MemberData lineMembers[] = {
    QOF_READ_WRITE(Visible, VT_BOOL, boolValue, "Whether the shape has an outline"),
};

constexpr MemberData textFrameMembers[] = {
    // A property with optional arguments, so that it answers both a call and a read.
    {DISPID_Characters, Get, "Characters", characters, VT_DISPATCH, "The text"},
    QOF_READ_WRITE(HorizontalAlignment, VT_I4, longValue, "Horizontal placement of the text"),
    QOF_READ_WRITE(VerticalAlignment, VT_I4, longValue, "Vertical placement of the text"),
};

constexpr MemberData charactersMembers[] = {
    QOF_READ_WRITE(Text, VT_BSTR, textValue, "The text"),
    {DISPID_Font, Get, "Font", {}, VT_DISPATCH, "Font of the text"},
};

constexpr MemberData pageSetupMembers[] = {
    QOF_READ_WRITE(PaperSize, VT_I4, longValue, "Paper code: 1 Letter, 9 A4, ..."),
    QOF_READ_WRITE(Orientation, VT_I4, longValue, "1 portrait, 2 landscape"),
    QOF_READ_WRITE(LeftMargin, VT_R8, doubleValue, "Left margin in points"),
    QOF_READ_WRITE(RightMargin, VT_R8, doubleValue, "Right margin in points"),
    QOF_READ_WRITE(TopMargin, VT_R8, doubleValue, "Top margin in points"),
    QOF_READ_WRITE(BottomMargin, VT_R8, doubleValue, "Bottom margin in points"),
    QOF_READ_WRITE(HeaderMargin, VT_R8, doubleValue, "Header margin in points"),
    QOF_READ_WRITE(FooterMargin, VT_R8, doubleValue, "Footer margin in points"),
    QOF_READ_WRITE(Zoom, VT_VARIANT, variantValue,
                   "Scale in percent (10 to 400), or false to fit FitToPagesWide and Tall"),
    QOF_READ_WRITE(FitToPagesWide, VT_VARIANT, variantValue,
                   "Pages across when Zoom is false; false leaves the width unscaled"),
    QOF_READ_WRITE(FitToPagesTall, VT_VARIANT, variantValue,
                   "Pages down when Zoom is false; false leaves the height unscaled"),
};

#undef QOF_READ_WRITE

constexpr uint32_t dispatchFlags = TYPEFLAG_FOLEAUTOMATION;

constexpr TypeData interface(std::string_view name, uint32_t n, std::span<const MemberData> m,
                             std::string_view doc) {
    return {TypeKind::DispatchInterface, name, guidOf(n), 1, 0, dispatchFlags, doc, m};
}

} // namespace

const TypeData ApplicationType =
    interface("_Application", 1, applicationMembers, "The spreadsheet application");
const TypeData WindowType = interface("Window", 2, windowMembers, "Window of a workbook");
const TypeData WorkbooksType = interface("Workbooks", 3, workbooksMembers, "The open workbooks");
const TypeData WorkbookType = interface("_Workbook", 4, workbookMembers, "A workbook");
const TypeData WorksheetsType =
    interface("Sheets", 5, worksheetsMembers, "The worksheets of a workbook");
const TypeData WorksheetType = interface("_Worksheet", 6, worksheetMembers, "A worksheet");
const TypeData ColumnsType = interface("Columns", 7, columnsMembers, "The columns of a sheet");
const TypeData ColumnType = interface("Column", 8, columnMembers, "One column");
const TypeData RowsType = interface("Rows", 9, rowsMembers, "The rows of a sheet");
const TypeData RowType = interface("Row", 10, rowMembers, "One row");
const TypeData RangeType = interface("Range", 11, rangeMembers, "A block of cells");
const TypeData InteriorType = interface("Interior", 12, interiorMembers, "Background of cells");
const TypeData BordersType = interface("Borders", 13, bordersMembers, "Edges of a block");
const TypeData BorderType = interface("Border", 14, borderMembers, "One edge of a block");
const TypeData FontType = interface("Font", 15, fontMembers, "A font");
const TypeData ShapesType = interface("Shapes", 16, shapesMembers, "Shapes of a sheet");
const TypeData ShapeType = interface("Shape", 17, shapeMembers, "A picture or drawn shape");
const TypeData FillFormatType = interface("FillFormat", 18, fillMembers, "Fill of a shape");
const TypeData LineFormatType = interface("LineFormat", 19, lineMembers, "Outline of a shape");
const TypeData TextFrameType = interface("TextFrame", 20, textFrameMembers, "Text of a shape");
const TypeData CharactersType = interface("Characters", 21, charactersMembers, "Shape text");
const TypeData PageSetupType =
    interface("PageSetup", 22, pageSetupMembers, "Paper, margins and scale of a worksheet");

const TypeData ApplicationClass{TypeKind::Class,
                                "Application",
                                CLSID_SheetHostApplication,
                                1,
                                0,
                                TYPEFLAG_FCANCREATE,
                                "Spreadsheet application",
                                {},
                                &ApplicationType};

namespace {

const TypeData* const libraryTypes[] = {
    &ApplicationType, &WindowType,    &WorkbooksType,   &WorkbookType,   &WorksheetsType,
    &WorksheetType,   &ColumnsType,   &ColumnType,      &RowsType,       &RowType,
    &RangeType,       &InteriorType,  &BordersType,     &BorderType,     &FontType,
    &ShapesType,      &ShapeType,     &FillFormatType,  &LineFormatType, &TextFrameType,
    &CharactersType,  &PageSetupType, &ApplicationClass};

} // namespace

// The library's name makes the class's ProgID: "Excel" "." "Application".
const TypeLibraryData SheetHostLibrary{
    "Excel",         guidOf(0),   1, 0, 1033, "Spreadsheet host (in-process workbook server)",
    "SheetHost.hlp", libraryTypes};

} // namespace qof::sheethost
