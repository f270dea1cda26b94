// The application's objects called as a late-bound client calls them: created by ProgID from
// a registry of the test's own, members by name (any letter case), default members, named
// arguments, and refusals carrying the model's own words.
#include "hosts/spreadsheet/automation/tests/SheetHostFixture.h"
#include "hosts/spreadsheet/model/Codes.h"
#include "hosts/spreadsheet/model/Colors.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"
#include "platform/automation/Registry.h"
#include "platform/text/Windows1252.h"

#include <dlfcn.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <set>
#include <thread>

namespace qof::sheethost {
namespace {

using namespace automation;
using testing::HasSubstr;

constexpr WORD kGet = DISPATCH_PROPERTYGET;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;
constexpr WORD kCall = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

// What the model says when `change` is refused.
std::u16string modelText(const std::function<void()>& change) {
    try {
        change();
    } catch (const SheetError& e) {
        return text::utf8ToUtf16(e.what());
    }
    return u"(the model accepted it)";
}

// An application with one workbook, as the writer's first page leaves it.
struct Started {
    LateBound app = LateBound::create(u"Excel.Application");
    LateBound books = objectGet(app, u"Workbooks");
    LateBound book = objectOf(books.call(u"Add", {-4167}));
    LateBound sheets = objectGet(book, u"WorkSheets");
    LateBound sheet = objectGet(book, u"WorkSheets", {1});
};

using SheetHost = SheetHostTest;

TEST_F(SheetHost, QcomregRegistersTheProgIdAndTheLibraryExportsOnlyItsEntryPoints) {
    const auto tree = Registry::read();
    ASSERT_TRUE(tree);
    const std::string clsid = tree->value("Excel.Application\\Clsid").value_or("");
    ASSERT_FALSE(clsid.empty());
    EXPECT_EQ(tree->value("CLSID\\" + clsid + "\\InprocServer32"),
              std::filesystem::canonical(SHEETHOST_PATH).string());
    EXPECT_EQ(tree->value("CLSID\\" + clsid + "\\ProgID"), "Excel.Application");
    EXPECT_NO_THROW(LateBound::create(u"Excel.Application"));

    ASSERT_EQ(qcomreg("-u"), 0);
    EXPECT_FALSE(Registry::read()->hasKey("Excel.Application"));
    try {
        LateBound::create(u"Excel.Application");
        ADD_FAILURE() << "created an unregistered class";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(failed(e.code()));
    }

    FILE* pipe = popen("nm -D --extern-only --defined-only " SHEETHOST_PATH, "r");
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> exported;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        std::string text(line);
        text.erase(text.find_last_not_of("\r\n") + 1);
        exported.insert(text.substr(text.find_last_of(' ') + 1));
    }
    ASSERT_EQ(pclose(pipe), 0);
    EXPECT_EQ(exported, (std::set<std::string>{"DllCanUnloadNow", "DllGetClassObject",
                                               "DllRegisterServer", "DllUnregisterServer"}));
}

TEST_F(SheetHost, StartsHiddenAndKeepsItsSettings) {
    LateBound app = LateBound::create(u"Excel.Application");
    EXPECT_FALSE(app.get(u"Visible").toBool());
    for (const char16_t* name : {u"Visible", u"DisplayAlerts", u"Interactive"}) {
        app.put(name, -1);
        EXPECT_TRUE(app.get(name).toBool()) << text::utf16ToUtf8(name);
        app.put(name, false);
        EXPECT_FALSE(app.get(name).toBool()) << text::utf16ToUtf8(name);
    }
    EXPECT_EQ(objectGet(app, u"WORKBOOKS").get(u"count").toInt(), 0);
    // Without a workbook there is no window to show grid lines in.
    EXPECT_EQ(invokeByName(app, u"ActiveWindow", kGet, {}).hr, DISP_E_EXCEPTION);
}

TEST_F(SheetHost, AddsWorkbooksAndSheetsAsTheWriterDoes) {
    Started s;
    EXPECT_EQ(s.books.get(u"Count").toInt(), 1);
    EXPECT_EQ(defaultMember(s.books, {1}).get(u"Name").toString(), u"Book1");
    EXPECT_EQ(defaultMember(s.books, {u"book1"}).get(u"Name").toString(), u"Book1");
    EXPECT_EQ(s.sheets.get(u"Count").toInt(), 1);
    EXPECT_EQ(s.sheet.get(u"Name").toString(), u"Sheet1");
    s.sheet.put(u"Name", u"Vendas 1");

    // Every further page: WorkSheets.Add(After := WorkSheets(n)), then its name.
    for (int page = 2; page <= 3; ++page) {
        LateBound book = defaultMember(s.books, {1});
        LateBound sheets = objectGet(book, u"WorkSheets");
        const int n = sheets.get(u"Count").toInt();
        LateBound last = defaultMember(sheets, {n});
        LateBound added = objectOf(sheets.call(u"Add", {}, {{u"After", Variant(last.object())}}));
        EXPECT_EQ(added.get(u"Name").toString().substr(0, 5), u"Sheet");
        EXPECT_EQ(added.get(u"Index").toInt(), n + 1);
        added.put(u"Name", u"Vendas " + text::utf8ToUtf16(std::to_string(page)));
    }
    LateBound first = defaultMember(s.sheets, {1});
    LateBound before = objectOf(s.sheets.call(u"add", {}, {{u"before", Variant(first.object())}}));
    EXPECT_EQ(before.get(u"Index").toInt(), 1);
    std::vector<std::u16string> names;
    for (int i = 1; i <= s.sheets.get(u"Count").toInt(); ++i) {
        names.push_back(defaultMember(s.sheets, {i}).get(u"Name").toString());
    }
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[0].substr(0, 5), u"Sheet");
    EXPECT_EQ(std::vector(names.begin() + 1, names.end()),
              (std::vector<std::u16string>{u"Vendas 1", u"Vendas 2", u"Vendas 3"}));
    EXPECT_EQ(defaultMember(s.sheets, {u"VENDAS 2"}).get(u"Index").toInt(), 3);
}

TEST_F(SheetHost, ActiveWindowShowsTheSheetLastAddedOrNamed) {
    Started s;
    LateBound window = objectGet(s.app, u"ActiveWindow");
    window.put(u"DisplayGridlines", false);
    EXPECT_FALSE(window.get(u"DisplayGridlines").toBool());
    objectOf(s.sheets.call(u"Add", {}, {{u"After", Variant(s.sheet.object())}}));
    EXPECT_TRUE(window.get(u"DisplayGridlines").toBool()); // the new sheet
    s.sheet.put(u"Name", u"Primeira");
    EXPECT_FALSE(objectGet(s.app, u"ActiveWindow").get(u"DisplayGridlines").toBool());
}

TEST_F(SheetHost, CalibrationGivesTheWidthsTheWriterAsksFor) {
    Started s;
    LateBound column = defaultMember((objectGet(s.sheet, u"Columns")), {1});
    const double saved = column.get(u"ColumnWidth").toDouble();
    column.put(u"ColumnWidth", 1);
    const double unit = column.get(u"Width").toDouble();
    column.put(u"ColumnWidth", 2.0);
    const double charWidth = column.get(u"Width").toDouble() - unit;
    column.put(u"ColumnWidth", saved);
    EXPECT_EQ(unit, 9.0);
    EXPECT_EQ(charWidth, 5.25);
    EXPECT_EQ(column.get(u"ColumnWidth").toDouble(), saved);
    const double margin = unit - charWidth;

    // The writer's rule for a column band of w pixels must give back exactly w pixels.
    for (int w = 1; w <= 600; ++w) {
        LateBound c = objectGet(s.sheet, u"Columns", {2});
        const double chars = w > unit / 0.75 ? (w * 0.75 - margin) / charWidth : w * 0.75 / unit;
        c.put(u"ColumnWidth", chars);
        ASSERT_EQ(c.get(u"Width").toDouble(), w * 0.75) << w << " px";
    }
}

TEST_F(SheetHost, RowsTakeHeightsAndInsertMovesCellsDown) {
    Started s;
    objectGet(s.sheet, u"Cells", {3, 3}).put(u"Value", u"below");
    objectGet(s.sheet, u"Rows", {3}).put(u"RowHeight", 409.5);
    LateBound range = objectGet(s.sheet, u"Range", {u"A2:B4"});
    range.put(u"MergeCells", true);
    objectGet(s.sheet, u"Rows", {3}).call(u"Insert");
    objectGet(s.sheet, u"Rows", {3}).put(u"RowHeight", 40.5);
    EXPECT_EQ(objectGet(s.sheet, u"Rows", {4}).get(u"RowHeight").toDouble(), 409.5);
    EXPECT_EQ(objectGet(s.sheet, u"Rows", {3}).get(u"RowHeight").toDouble(), 40.5);
    EXPECT_EQ(objectGet(s.sheet, u"Cells", {4, 3}).get(u"Value").toString(), u"below");
    EXPECT_EQ(objectGet(s.sheet, u"Cells", {3, 3}).get(u"Value").vt, VT_EMPTY);
    // The merge straddling the row grew by one.
    EXPECT_TRUE(objectGet(s.sheet, u"Range", {u"A2:B5"}).get(u"MergeCells").toBool());
    EXPECT_EQ(objectGet(s.sheet, u"Range", {u"A4"}).get(u"Top").toDouble(), 15.0 + 15.0 + 40.5);
}

TEST_F(SheetHost, CellsTakeFormatsValuesAndReadThemBack) {
    Started s;
    LateBound cells = objectGet(s.sheet, u"Cells");
    LateBound from = objectOf(cells.get(u"Item", {2, 2}));
    LateBound to = defaultMember(cells, {3, 4}); // Cells(3, 4)
    LateBound block = objectGet(s.sheet, u"Range", {Variant(from.object()), Variant(to.object())});
    block.put(u"MergeCells", -1);
    EXPECT_TRUE(objectGet(s.sheet, u"Range", {u"B2:D3"}).get(u"MergeCells").toBool());

    LateBound interior = objectGet(block, u"Interior");
    interior.put(u"Color", 0x00FFCC);
    interior.put(u"Pattern", 1);
    LateBound top = defaultMember((objectGet(block, u"Borders")), {8});
    top.put(u"Weight", -4138);
    top.put(u"LineStyle", -4115);
    top.put(u"Color", 0x0000FF);
    LateBound font = objectGet(block, u"Font");
    font.put(u"Name", u"Arial");
    font.put(u"Size", 12);
    font.put(u"Bold", -1);
    font.put(u"Italic", true);
    font.put(u"Underline", -1);
    font.put(u"Strikethrough", -1);
    font.put(u"Color", 0x123456);
    block.put(u"HorizontalAlignment", -4108);
    block.put(u"VerticalAlignment", -4160);
    block.put(u"WrapText", 0);
    block.put(u"Orientation", 90);
    block.put(u"Value", 12.5);
    block.put(u"NumberFormat", u"0.0");

    LateBound cell = objectGet(s.sheet, u"Cells", {2, 2});
    EXPECT_EQ(objectGet(cell, u"Interior").get(u"Color").toInt(), 0x00FFCC);
    EXPECT_EQ(objectGet(cell, u"Interior").get(u"Pattern").toInt(), 1);
    LateBound edge = objectGet(cell, u"Borders", {8});
    EXPECT_EQ(edge.get(u"Weight").toInt(), -4138);
    EXPECT_EQ(edge.get(u"LineStyle").toInt(), -4115);
    EXPECT_EQ(edge.get(u"Color").toInt(), 0x0000FF);
    // Only the top edge was drawn.
    EXPECT_EQ(objectGet(cell, u"Borders", {7}).get(u"LineStyle").toInt(), -4142);
    LateBound read = objectGet(cell, u"Font");
    EXPECT_EQ(read.get(u"Name").toString(), u"Arial");
    EXPECT_EQ(read.get(u"Size").toDouble(), 12.0);
    EXPECT_TRUE(read.get(u"Bold").toBool());
    EXPECT_TRUE(read.get(u"Italic").toBool());
    EXPECT_EQ(read.get(u"Underline").toInt(), 2);
    EXPECT_TRUE(read.get(u"Strikethrough").toBool());
    EXPECT_EQ(read.get(u"Color").toInt(), 0x123456);
    // A system colour (the writer passes them unchanged) is kept as the colour it stands for.
    constexpr std::int32_t windowText = std::int32_t(0x80000008);
    font.put(u"Color", windowText);
    EXPECT_EQ(std::uint32_t(read.get(u"Color").toInt()), checkedColor(windowText));
    EXPECT_EQ(cell.get(u"HorizontalAlignment").toInt(), -4108);
    EXPECT_EQ(cell.get(u"VerticalAlignment").toInt(), -4160);
    EXPECT_FALSE(cell.get(u"WrapText").toBool());
    EXPECT_EQ(cell.get(u"Orientation").toInt(), 90);
    EXPECT_EQ(cell.get(u"Value").toDouble(), 12.5);
    EXPECT_EQ(cell.get(u"NumberFormat").toString(), u"0.0");
    // The merge keeps the value in its top left cell only.
    EXPECT_EQ(objectGet(s.sheet, u"Cells", {3, 4}).get(u"Value").vt, VT_EMPTY);

    // Positions in points from the default widths (64 px) and heights (15 pt).
    EXPECT_EQ(block.get(u"Left").toDouble(), 48.0);
    EXPECT_EQ(block.get(u"Top").toDouble(), 15.0);
    EXPECT_EQ(block.get(u"Width").toDouble(), 3 * 48.0);
    EXPECT_EQ(block.get(u"Height").toDouble(), 30.0);

    // A text value, and the range's default member as its value.
    LateBound named = objectGet(s.sheet, u"Range", {u"a5"});
    named.put(u"Value", u"Total");
    EXPECT_EQ(objectGet(s.sheet, u"Cells", {5, 1}).get(u"Value").toString(), u"Total");
    EXPECT_EQ(named.get(u"_Default").toString(), u"Total");
    named.put(u"Value", Variant());
    EXPECT_EQ(named.get(u"Value").vt, VT_EMPTY);
    // A value given by reference, as script clients pass their variables.
    Variant referred(u"By reference");
    Variant reference;
    reference.vt = VT_BYREF | VT_VARIANT;
    reference.pvarVal = &referred;
    named.put(u"Value", reference);
    reference.vt = VT_EMPTY;
    EXPECT_EQ(named.get(u"Value").toString(), u"By reference");
}

TEST_F(SheetHost, ObjectsStillHeldKeepTheirCellsWhileTheSheetHandsOutOthers) {
    // The sheet and its blocks give objects nobody else holds a new target; one a client
    // still holds (a block, or a child of one) must go on naming its own cells.
    Started s;
    LateBound held = objectGet(s.sheet, u"Cells", {1, 1});
    LateBound heldFont = objectGet(held, u"Font");
    LateBound heldEdge = objectGet(held, u"Borders", {9});
    for (int row = 2; row <= 4; ++row) {
        LateBound cell = objectGet(s.sheet, u"Cells", {row, 2});
        objectGet(cell, u"Font").put(u"Size", 10 + row);
        objectGet(cell, u"Font").put(u"Bold", true);
        objectGet(cell, u"Borders", {9}).put(u"Weight", 4);
        objectGet(cell, u"Interior").put(u"Color", 0x0000FF * row);
        cell.put(u"Value", row);
    }
    heldFont.put(u"Size", 20);
    heldEdge.put(u"Weight", -4138);
    held.put(u"Value", u"first");
    // Each statement reaches its cell anew, so every object above but the held ones was free to
    // be given the next cell.
    const auto cell = [&](int row, int column) {
        return objectGet(s.sheet, u"Cells", {row, column});
    };
    EXPECT_EQ(objectGet(cell(1, 1), u"Font").get(u"Size").toDouble(), 20.0);
    EXPECT_FALSE(objectGet(cell(1, 1), u"Font").get(u"Bold").toBool());
    EXPECT_EQ(objectGet(cell(1, 1), u"Borders", {9}).get(u"Weight").toInt(), -4138);
    EXPECT_EQ(cell(1, 1).get(u"Value").toString(), u"first");
    for (int row = 2; row <= 4; ++row) {
        EXPECT_EQ(objectGet(cell(row, 2), u"Font").get(u"Size").toDouble(), 10.0 + row);
        EXPECT_TRUE(objectGet(cell(row, 2), u"Font").get(u"Bold").toBool());
        EXPECT_EQ(objectGet(cell(row, 2), u"Borders", {9}).get(u"Weight").toInt(), 4);
        EXPECT_EQ(objectGet(cell(row, 2), u"Interior").get(u"Color").toInt(), 0x0000FF * row);
        EXPECT_EQ(cell(row, 2).get(u"Value").toInt(), row);
    }
    // A block given as an argument while a further one is asked for.
    LateBound first = cell(6, 1);
    LateBound block =
        objectGet(s.sheet, u"Range", {Variant(first.object()), Variant(cell(7, 2).object())});
    block.put(u"MergeCells", true);
    EXPECT_EQ(first.get(u"Row").toInt(), 6);
    EXPECT_EQ(block.get(u"Width").toDouble(), 2 * 48.0);
    EXPECT_TRUE(cell(7, 2).get(u"MergeCells").toBool());
    EXPECT_FALSE(cell(5, 1).get(u"MergeCells").toBool());
}

TEST_F(SheetHost, NumberFormatsUseTheLocaleNotation) {
    Started s;
    LateBound cell = objectGet(s.sheet, u"Cells", {1, 1});
    cell.put(u"NumberFormat", u"#,##0.00");
    EXPECT_EQ(cell.get(u"NumberFormat").toString(), u"#,##0.00"); // C locale
}

// A one-pixel PNG (8-bit grey).
const unsigned char kPng[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00, 0x00, 0x00,
    0x00, 0x3A, 0x7E, 0x9B, 0x55, 0x00, 0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9C, 0x63, 0x60, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x48, 0xAF, 0xA4, 0x71, 0x00,
    0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

TEST_F(SheetHost, ShapesTakeFillLineTextAndPlacement) {
    Started s;
    const std::string picture = (m_dir / "dot.png").string();
    std::ofstream(picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(kPng), sizeof kPng);
    LateBound shapes = objectGet(s.sheet, u"Shapes");
    LateBound pic = objectOf(shapes.call(
        u"AddPicture", {text::utf8ToUtf16(picture), false, true, 48.0, 15.0, 30.0, 20.0}));
    EXPECT_EQ(pic.get(u"Placement").toInt(), 2);
    EXPECT_EQ(pic.get(u"Left").toDouble(), 48.0);
    EXPECT_EQ(pic.get(u"Height").toDouble(), 20.0);

    LateBound box = objectOf(shapes.call(u"AddShape", {1, 0.75, 0.75, 75.0, 30.0}));
    LateBound fill = objectGet(box, u"Fill");
    fill.put(u"Visible", -1);
    fill.put(u"BackColor", 0xCCFFFF);
    fill.put(u"Transparency", 0);
    objectGet(box, u"Line").put(u"Visible", 0);
    box.put(u"Placement", 3);
    LateBound frame = objectGet(box, u"TextFrame");
    LateBound characters = objectOf(frame.call(u"Characters"));
    characters.put(u"Text", u"Caixa de texto");
    LateBound font = objectGet(characters, u"Font");
    font.put(u"Name", u"Arial");
    font.put(u"Bold", -1);
    font.put(u"Color", 0xFF0000);
    frame.put(u"HorizontalAlignment", -4108);
    frame.put(u"VerticalAlignment", -4108);

    EXPECT_EQ(shapes.get(u"Count").toInt(), 2);
    LateBound again = defaultMember(shapes, {2});
    EXPECT_TRUE(objectGet(again, u"Fill").get(u"Visible").toBool());
    EXPECT_EQ(objectGet(again, u"Fill").get(u"BackColor").toInt(), 0xCCFFFF);
    EXPECT_FALSE(objectGet(again, u"Line").get(u"Visible").toBool());
    EXPECT_EQ(again.get(u"Placement").toInt(), 3);
    LateBound text = objectGet(objectGet(again, u"TextFrame"), u"Characters"); // read as a property
    EXPECT_EQ(text.get(u"Text").toString(), u"Caixa de texto");
    EXPECT_TRUE(objectGet(text, u"Font").get(u"Bold").toBool());
    EXPECT_EQ(objectGet(text, u"Font").get(u"Color").toInt(), 0xFF0000);
    EXPECT_EQ(objectGet(again, u"TextFrame").get(u"HorizontalAlignment").toInt(), -4108);
    EXPECT_EQ(again.get(u"Width").toDouble(), 75.0);
}

TEST_F(SheetHost, PageSetupTakesPaperOrientationMarginsAndFit) {
    Started s;
    LateBound setup = objectGet(s.sheet, u"PageSetup");
    // A new sheet: the application's defaults.
    EXPECT_EQ(setup.get(u"PaperSize").toInt(), 1);
    EXPECT_EQ(setup.get(u"Orientation").toInt(), 1);
    EXPECT_EQ(setup.get(u"LeftMargin").toDouble(), 50.4);
    EXPECT_EQ(setup.get(u"TopMargin").toDouble(), 54.0);
    EXPECT_EQ(setup.get(u"Zoom").toInt(), 100);

    setup.put(u"PaperSize", 9);
    setup.put(u"Orientation", 2);
    setup.put(u"LeftMargin", 36.0);
    setup.put(u"TopMargin", 0);
    setup.put(u"RightMargin", 18);
    setup.put(u"BottomMargin", 72.0);
    setup.put(u"Zoom", false);
    setup.put(u"FitToPagesWide", 1);
    setup.put(u"FitToPagesTall", false);
    LateBound again = objectGet(s.sheet, u"PageSetup");
    EXPECT_EQ(again.get(u"PaperSize").toInt(), 9);
    EXPECT_EQ(again.get(u"Orientation").toInt(), 2);
    EXPECT_EQ(again.get(u"LeftMargin").toDouble(), 36.0);
    EXPECT_EQ(again.get(u"TopMargin").toDouble(), 0.0);
    EXPECT_EQ(again.get(u"RightMargin").toDouble(), 18.0);
    EXPECT_EQ(again.get(u"BottomMargin").toDouble(), 72.0);
    EXPECT_EQ(again.get(u"Zoom").vt, VT_BOOL);
    EXPECT_FALSE(again.get(u"Zoom").toBool());
    EXPECT_EQ(again.get(u"FitToPagesWide").toInt(), 1);
    EXPECT_EQ(again.get(u"FitToPagesTall").vt, VT_BOOL);

    struct Case {
        std::u16string_view member;
        Variant value;
        std::string expected;
    };
    const Case refused[] = {
        {u"PaperSize", 0, "paper size 0"},
        {u"PaperSize", 119, "paper size 119"},
        {u"Orientation", 3, "orientation code 3"},
        {u"LeftMargin", -1.0, "left margin"},
        {u"BottomMargin", 7201.0, "bottom margin"},
        {u"Zoom", true, "not true"},
        {u"Zoom", 9, "zoom 9"},
        {u"Zoom", 401, "zoom 401"},
        {u"FitToPagesTall", -1, "-1 pages"},
        {u"FitToPagesWide", 1.5, "whole number"},
    };
    for (const Case& c : refused) {
        const RawCall call = invokeByName(again, c.member, kPut, {c.value});
        EXPECT_EQ(call.hr, DISP_E_EXCEPTION) << c.expected;
        EXPECT_THAT(text::utf16ToUtf8(call.description), HasSubstr(c.expected));
    }
    EXPECT_EQ(again.get(u"PaperSize").toInt(), 9); // refused values change nothing
    EXPECT_EQ(again.get(u"BottomMargin").toDouble(), 72.0);
}

TEST_F(SheetHost, DefaultMembersServeEveryCollection) {
    Started s;
    EXPECT_EQ(defaultMember((objectGet(s.sheet, u"Columns")), {3}).get(u"Column").toInt(), 3);
    EXPECT_EQ(defaultMember((objectGet(s.sheet, u"Rows")), {7}).get(u"Row").toInt(), 7);
    LateBound cell = defaultMember((objectGet(s.sheet, u"Cells")), {4, 2});
    EXPECT_EQ(cell.get(u"Row").toInt(), 4);
    EXPECT_EQ(cell.get(u"Column").toInt(), 2);
    // Item of a block counts from its own top left cell.
    LateBound inner = objectOf(objectGet(s.sheet, u"Range", {u"C3:E5"}).get(u"Item", {2, 3}));
    EXPECT_EQ(inner.get(u"Row").toInt(), 4);
    EXPECT_EQ(inner.get(u"Column").toInt(), 5);
    LateBound borders = objectGet(cell, u"Borders");
    defaultMember(borders, {9}).put(u"LineStyle", 1);
    EXPECT_EQ(objectGet(cell, u"Borders", {9}).get(u"LineStyle").toInt(), 1);
}

TEST_F(SheetHost, RefusedCallsRaiseExceptionsInTheModelsWords) {
    Started s;
    Workbook model;
    Worksheet& modelSheet = model.sheet(0);
    LateBound cell = objectGet(s.sheet, u"Cells", {1, 1});
    LateBound shapes = objectGet(s.sheet, u"Shapes");
    LateBound second = objectOf(s.sheets.call(u"Add"));
    objectGet(s.sheet, u"Range", {u"A1:B2"}).put(u"MergeCells", true);
    const std::u16string missing = text::utf8ToUtf16((m_dir / "none.png").string());
    const std::string longText(32768, 'x');
    struct Case {
        const char* what;
        LateBound object;
        std::u16string_view member;
        WORD flags;
        std::vector<Variant> args;
        std::u16string expected; // the description, or a part of it
    };
    const Case cases[] = {
        {"sheet name with a colon", s.sheet, u"Name", kPut, {u"Vendas: 1"}, modelText([&] {
             modelSheet.setName("Vendas: 1");
         })},
        {"name of another sheet in other letters",
         second,
         u"Name",
         kPut,
         {u"SHEET1"},
         modelText([&] { model.addSheetAfter(modelSheet).setName("SHEET1"); })},
        {"merge overlapping a merge",
         objectGet(s.sheet, u"Range", {u"B2:C3"}),
         u"MergeCells",
         kPut,
         {true},
         modelText([&] {
             modelSheet.merge({1, 1, 2, 2});
             modelSheet.merge({2, 2, 3, 3});
         })},
        {"colour out of range",
         objectGet(cell, u"Interior"),
         u"Color",
         kPut,
         {0x1000000},
         modelText([&] {
             modelSheet.setFillColor({1, 1, 1, 1}, 0x1000000);
         })},
        {"text too long", cell, u"Value", kPut, {text::utf8ToUtf16(longText)}, modelText([&] {
             modelSheet.setText(1, 1, longText);
         })},
        {"orientation", cell, u"Orientation", kPut, {100}, modelText([] {
             codes::orientation(100);
         })},
        {"column width",
         objectGet(s.sheet, u"Columns", {1}),
         u"ColumnWidth",
         kPut,
         {256},
         modelText([&] { modelSheet.setColumnWidth(1, 256); })},
        {"row height", objectGet(s.sheet, u"Rows", {1}), u"RowHeight", kPut, {410}, modelText([&] {
             modelSheet.setRowHeight(1, 410);
         })},
        {"unreadable picture",
         shapes,
         u"AddPicture",
         kCall,
         {missing, false, true, 0.0, 0.0, 10.0, 10.0},
         modelText([&] { modelSheet.addPicture(text::utf16ToUtf8(missing), 0, 0, 10, 10); })},
        {"linked, not saved",
         shapes,
         u"AddPicture",
         kCall,
         {missing, true, false, 0.0, 0.0, 10.0, 10.0},
         u"linked to its file"},
        {"shape type", shapes, u"AddShape", kCall, {2, 0.0, 0.0, 10.0, 10.0}, modelText([] {
             codes::checkShapeType(2);
         })},
        {"workbook template", s.books, u"Add", kCall, {5}, u"template -4167"},
        {"no such sheet", s.sheets, u"Item", kCall, {9}, u"no worksheet 9"},
        {"border edge", cell, u"Borders", kGet, {5}, u"7 (left)"},
        {"formats on the whole sheet",
         objectGet(objectGet(s.sheet, u"Cells"), u"Font"),
         u"Bold",
         kPut,
         {true},
         u"at most 1048576 cells"},
    };
    for (const Case& c : cases) {
        LateBound object = c.object;
        const RawCall call = invokeByName(object, c.member, c.flags, c.args);
        EXPECT_EQ(call.hr, DISP_E_EXCEPTION) << c.what;
        EXPECT_THAT(text::utf16ToUtf8(call.description), HasSubstr(text::utf16ToUtf8(c.expected)))
            << c.what;
        EXPECT_EQ(c.expected.find(u"model accepted"), std::u16string::npos) << c.what;
    }
    // The refused calls changed nothing.
    EXPECT_EQ(s.sheet.get(u"Name").toString(), u"Sheet1");
    EXPECT_EQ(cell.get(u"Orientation").toInt(), 0);
    EXPECT_EQ(shapes.get(u"Count").toInt(), 0);
    EXPECT_FALSE(objectGet(s.sheet, u"Range", {u"C3"}).get(u"MergeCells").toBool());
}

TEST_F(SheetHost, MemberNamesMatchInAnyLetterCaseAndUnknownNamesAreRefused) {
    Started s;
    // Fresh objects of several interfaces: each is asked for its names anew.
    LateBound cell = objectGet(s.sheet, u"Cells", {1, 1});
    LateBound font = objectGet(cell, u"Font");
    const DISPID value = cell.idOf(u"Value");
    const DISPID size = font.idOf(u"Size");
    EXPECT_NE(value, size);
    const auto idOf = [](LateBound& object, std::u16string name) {
        char16_t* names[] = {name.data()};
        DISPID id = 0;
        const HRESULT hr = object.object()->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
        return std::pair{hr, id};
    };
    for (const char16_t* spelling : {u"Value", u"value", u"VALUE", u"vALUE"}) {
        LateBound fresh = objectGet(s.sheet, u"Cells", {2, 2});
        EXPECT_EQ(idOf(fresh, spelling), std::pair(S_OK, value));
    }
    EXPECT_EQ(idOf(font, u"SIZE"), std::pair(S_OK, size));
    for (const char16_t* unknown : {u"Valu", u"Values", u"V", u"", u"Size"}) {
        EXPECT_EQ(idOf(cell, unknown), std::pair(DISP_E_UNKNOWNNAME, DISPID_UNKNOWN));
    }
}

TEST_F(SheetHost, ObjectsAnswerOnlyOnTheThreadThatMadeThem) {
    Started s;
    const DISPID name = s.sheet.idOf(u"Name");
    HRESULT fromOther = S_OK;
    std::thread other([&] { fromOther = invokeRaw(s.sheet.object(), name, kGet, {}).hr; });
    other.join();
    EXPECT_EQ(fromOther, RPC_E_WRONG_THREAD);
    EXPECT_EQ(invokeRaw(s.sheet.object(), name, kGet, {}).hr, S_OK);
}

TEST_F(SheetHost, QuitClosesEverythingAndLaterCallsFailCleanly) {
    auto s = std::make_unique<Started>();
    LateBound cell = objectGet(s->sheet, u"Cells", {2, 2});
    LateBound font = objectGet(cell, u"Font");
    LateBound box =
        objectOf(objectGet(s->sheet, u"Shapes").call(u"AddShape", {1, 0.0, 0.0, 9.0, 9.0}));
    cell.put(u"Value", u"kept until quit");
    s->app.call(u"Quit");

    const std::pair<LateBound*, std::u16string_view> reads[] = {
        {&cell, u"Value"},     {&font, u"Bold"},      {&box, u"Left"},        {&s->sheet, u"Name"},
        {&s->books, u"Count"}, {&s->app, u"Visible"}, {&s->sheets, u"Count"}, {&s->book, u"Name"}};
    for (const auto& [object, member] : reads) {
        const RawCall call = invokeByName(*object, member, kGet, {});
        EXPECT_EQ(call.hr, DISP_E_EXCEPTION) << text::utf16ToUtf8(member);
        EXPECT_THAT(text::utf16ToUtf8(call.description), HasSubstr("has quit"));
    }
    EXPECT_EQ(invokeByName(s->app, u"Quit", kCall, {}).hr, DISP_E_EXCEPTION);

    // Once the client lets go, no object of the server is left.
    void* library = dlopen(SHEETHOST_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    auto canUnload = reinterpret_cast<HRESULT (*)()>(dlsym(library, "DllCanUnloadNow"));
    EXPECT_EQ(canUnload(), S_FALSE);
    s.reset();
    cell = LateBound();
    font = LateBound();
    box = LateBound();
    EXPECT_EQ(canUnload(), S_OK);
    dlclose(library);
}

} // namespace
} // namespace qof::sheethost
