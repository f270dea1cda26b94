// The worksheet calls of TQorvExcel, exactly as the recording host sees them: calibration,
// column widths, row heights and tall rows, cells with their formats, pictures and layers, and
// the progress calls with their cancels.
#include "export/sheet/TQorvExcel.h"
#include "export/sheet/tests/RecordingHostFixture.h"

#include <algorithm>
#include <charconv>
#include <gmock/gmock.h>

namespace qof::sheet {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Lines = std::vector<std::string>;

// The lines that contain `part`, in order.
Lines matching(const Lines& lines, const std::string& part) {
    Lines out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [&](const std::string& l) { return l.find(part) != std::string::npos; });
    return out;
}

// The lines from the first that starts with `from` on.
Lines from(const Lines& lines, const std::string& first) {
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.rfind(first, 0) == 0; });
    return Lines(it, lines.end());
}

std::string r8(double value) {
    char text[64];
    return "R8 " + std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

class FillSheet : public RecordingHostTest {
protected:
    // A box with a text in Arial 10 and the given style and alignment.
    TShp& textBox(std::int32_t l, std::int32_t t, std::int32_t w, std::int32_t h,
                  const std::string& text, const std::string& style = "", std::int32_t align = 0,
                  bool wrap = false, std::int32_t angle = 0) {
        TShp& box = m_writer.AddBox(l, t, w, h);
        m_writer.SetFont(box, "Arial", 10, style, 255, align, wrap, angle);
        box.setText(text);
        return box;
    }
    bool insert() { return m_writer.InsertSheet("Page", "", 1); }
    // The writes after the calibration, sizes and inserted rows left out: the cells and layers.
    Lines cellEffects() {
        Lines out;
        for (std::string& line : from(effects(), "put Sheet1.Rows")) {
            if (line.find(".Rows(") == std::string::npos) {
                out.push_back(std::move(line));
            }
        }
        return out;
    }

    TQorvExcel m_writer;
};

TEST_F(FillSheet, ASmallPageMakesTheseCallsInThisOrder) {
    textBox(0, 0, 75, 20, "Total", "B", 2 | 1 << 2); // centre, middle
    ASSERT_TRUE(insert()) << m_writer.Error;
    const std::string cell = "Sheet1.Cells(I4 1, I4 1)";
    EXPECT_THAT(
        log(),
        ElementsAre(
            "put App1.Visible = BOOL 0", "put App1.DisplayAlerts = BOOL 0",
            "put App1.Interactive = BOOL 0", "get App1.WorkBooks", "get App1.WorkBooks.Count",
            "get App1.Workbooks", "call App1.Workbooks.Add(I4 -4167)", "get Book1.WorkSheets(I4 1)",
            "put Sheet1.Name = BSTR \"Page 1\"",
            // calibration: saved width, then widths 1 and 2 measured, restored
            "get Sheet1.Columns(I4 1)", "get Sheet1.Columns(I4 1).ColumnWidth",
            "get Sheet1.Columns(I4 1)", "put Sheet1.Columns(I4 1).ColumnWidth = R8 1",
            "get Sheet1.Columns(I4 1)", "get Sheet1.Columns(I4 1).Width",
            "get Sheet1.Columns(I4 1)", "put Sheet1.Columns(I4 1).ColumnWidth = R8 2",
            "get Sheet1.Columns(I4 1)", "get Sheet1.Columns(I4 1).Width",
            "get Sheet1.Columns(I4 1)", "put Sheet1.Columns(I4 1).ColumnWidth = R8 8.43",
            // 75 px: (75 * 0.75 - 3.75) / 5.25
            "get Sheet1.Columns(I4 1)", "put Sheet1.Columns(I4 1).ColumnWidth = R8 10",
            "get Sheet1.Rows(I4 1)", "put Sheet1.Rows(I4 1).RowHeight = R8 15", "get " + cell,
            "get " + cell + ".Font", "put " + cell + ".Font.Name = BSTR \"Arial\"",
            "get " + cell + ".Font", "put " + cell + ".Font.Size = I4 10", "get " + cell + ".Font",
            "put " + cell + ".Font.Bold = BOOL -1", "get " + cell + ".Font",
            "put " + cell + ".Font.Color = I4 255",
            "put " + cell + ".HorizontalAlignment = I4 -4108",
            "put " + cell + ".VerticalAlignment = I4 -4108", "put " + cell + ".WrapText = BOOL 0",
            "put " + cell + ".Value = BSTR \"Total\""));
    EXPECT_DOUBLE_EQ(m_writer.PointsPerPixel, 0.75);
    EXPECT_DOUBLE_EQ(m_writer.UnitColumnWidth, 9);
    EXPECT_DOUBLE_EQ(m_writer.CharWidth, 5.25);
    EXPECT_DOUBLE_EQ(m_writer.ColumnMargin, 3.75);
    m_writer.App = Variant();
    EXPECT_EQ(hostObjects(), 0); // every host reference released
}

TEST_F(FillSheet, ColumnWidthsFollowBothFormulasAndTheCalibrationIsMadeOnce) {
    // Bands of 75, 12 (the boundary: ColumnWidth 1 either way), 6, 19 and 13 pixels.
    std::int32_t left = 0;
    for (std::int32_t w : {75, 12, 6, 19, 13}) {
        m_writer.AddBox(left, 0, w, 20);
        left += w;
    }
    ASSERT_TRUE(insert());
    ASSERT_TRUE(m_writer.InsertSheet("Page", "", 2));
    const auto widths = [](const std::string& sheet) {
        return Lines{"put " + sheet + ".Columns(I4 1).ColumnWidth = R8 10",
                     "put " + sheet + ".Columns(I4 2).ColumnWidth = R8 1",
                     "put " + sheet + ".Columns(I4 3).ColumnWidth = R8 0.5",
                     "put " + sheet + ".Columns(I4 4).ColumnWidth = R8 2",
                     "put " + sheet + ".Columns(I4 5).ColumnWidth = " + r8(6 / 5.25)};
    };
    Lines first = {"put Sheet1.Columns(I4 1).ColumnWidth = R8 1",
                   "put Sheet1.Columns(I4 1).ColumnWidth = R8 2",
                   "put Sheet1.Columns(I4 1).ColumnWidth = R8 8.43"};
    for (const std::string& line : widths("Sheet1")) {
        first.push_back(line);
    }
    EXPECT_THAT(matching(effects(), "Sheet1.Columns"), ElementsAreArray(first));
    // The second sheet is not calibrated again.
    EXPECT_THAT(matching(effects(), "Sheet2.Columns"), ElementsAreArray(widths("Sheet2")));
    EXPECT_THAT(matching(log(), ".Width"), ::testing::SizeIs(2));
}

TEST_F(FillSheet, RowHeightsAndTallRowsSplitFromTheLastBandUp) {
    m_writer.AddBox(0, 0, 50, 20);
    m_writer.AddBox(0, 20, 50, 600);
    m_writer.AddBox(0, 620, 50, 1200);
    m_writer.AddBox(0, 1820, 50, 546);
    ASSERT_TRUE(insert());
    EXPECT_THAT(
        matching(effects(), "Sheet1.Rows"),
        ElementsAre("put Sheet1.Rows(I4 1).RowHeight = R8 15",
                    "put Sheet1.Rows(I4 2).RowHeight = R8 409.5",
                    "put Sheet1.Rows(I4 3).RowHeight = R8 409.5",
                    "put Sheet1.Rows(I4 4).RowHeight = R8 409.5",
                    // 1200 px: 654 left, then 108
                    "call Sheet1.Rows(I4 3).Insert", "put Sheet1.Rows(I4 3).RowHeight = R8 409.5",
                    "call Sheet1.Rows(I4 3).Insert", "put Sheet1.Rows(I4 3).RowHeight = R8 81",
                    // 600 px: 54 left
                    "call Sheet1.Rows(I4 2).Insert", "put Sheet1.Rows(I4 2).RowHeight = R8 40.5"));
}

TEST_F(FillSheet, AMergedRangeTakesTheBoxAndItsFormats) {
    TShp& wide = textBox(0, 0, 90, 20, "Header");
    m_writer.SetBox(wide, 0, 0, 0, 0, 0x00FF00);
    for (std::int32_t l : {0, 30, 60}) {
        m_writer.AddBox(l, 20, 30, 20);
    }
    ASSERT_TRUE(insert());
    const std::string range =
        "Sheet1.Range(DISPATCH Sheet1.Cells.Item(I4 1, I4 1), DISPATCH Sheet1.Cells.Item(I4 1, "
        "I4 3))";
    const Lines cells = from(log(), "get Sheet1.Cells");
    ASSERT_GE(cells.size(), 10u);
    EXPECT_THAT(Lines(cells.begin(), cells.begin() + 10),
                ElementsAre("get Sheet1.Cells", "get Sheet1.Cells.Item(I4 1, I4 1)",
                            "get Sheet1.Cells", "get Sheet1.Cells.Item(I4 1, I4 3)", "get " + range,
                            "put " + range + ".MergeCells = BOOL -1", "get " + range + ".Interior",
                            "put " + range + ".Interior.Color = I4 65280",
                            "get " + range + ".Interior",
                            "put " + range + ".Interior.Pattern = I4 1"));
    EXPECT_THAT(matching(effects(), ".Value"),
                ElementsAre("put " + range + ".Value = BSTR \"Header\""));
    // The single cells below are not merged.
    EXPECT_THAT(matching(effects(), "MergeCells"), ::testing::SizeIs(1));
}

struct CellCase {
    const char* name;
    std::function<void(TQorvExcel&, TShp&)> setUp;
    Lines expected; // effects on the box's cell, "C" standing for "put Sheet1.Cells(I4 1, I4 1)"
};

Lines expand(const Lines& lines) {
    Lines out;
    for (const std::string& l : lines) {
        out.push_back(l.rfind("C.", 0) == 0 ? "put Sheet1.Cells(I4 1, I4 1)" + l.substr(1) : l);
    }
    return out;
}

const Lines kFontLines = {"C.Font.Name = BSTR \"Arial\"", "C.Font.Size = I4 10"};

Lines plainText(const Lines& layout, const std::string& value) {
    Lines lines = kFontLines;
    lines.push_back("C.Font.Color = I4 255");
    lines.insert(lines.end(), layout.begin(), layout.end());
    lines.push_back("C.Value = " + value);
    return lines;
}

void font(TQorvExcel& w, TShp& b, const std::string& style, std::int32_t align, bool wrap,
          std::int32_t angle, const std::string& text) {
    w.SetFont(b, "Arial", 10, style, 255, align, wrap, angle);
    b.setText(text);
}

TEST_F(FillSheet, CellFormatsBordersAndValues) {
    const std::string alignTopLeft = "C.HorizontalAlignment = I4 -4131";
    const std::string top = "C.VerticalAlignment = I4 -4160";
    const std::string noWrap = "C.WrapText = BOOL 0";
    const CellCase cases[] = {
        {"all four sides, solid, 1 px",
         [](TQorvExcel& w, TShp& b) { w.SetBox(b, 15, 0x112233, 0, 1, 16777215); },
         {"put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).Weight = I4 2",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).LineStyle = I4 1",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).Color = I4 1122867",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 7).Weight = I4 2",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 7).LineStyle = I4 1",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 7).Color = I4 1122867",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 10).Weight = I4 2",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 10).LineStyle = I4 1",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 10).Color = I4 1122867",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 9).Weight = I4 2",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 9).LineStyle = I4 1",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 9).Color = I4 1122867"}},
        {"left and bottom, dash, 2 px",
         [](TQorvExcel& w, TShp& b) { w.SetBox(b, 2 | 8, 5, 1, 2, 16777215); },
         {"put Sheet1.Cells(I4 1, I4 1).Borders(I4 7).Weight = I4 -4138",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 7).LineStyle = I4 -4115",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 7).Color = I4 5",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 9).Weight = I4 -4138",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 9).LineStyle = I4 -4115",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 9).Color = I4 5"}},
        {"top, dot, 3 px",
         [](TQorvExcel& w, TShp& b) { w.SetBox(b, 1, -2147483633, 2, 3, 16777215); },
         {"put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).Weight = I4 4",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).LineStyle = I4 -4118",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).Color = I4 -2147483633"}},
        {"right, dash-dot-dot, 7 px",
         [](TQorvExcel& w, TShp& b) { w.SetBox(b, 4, 0, 4, 7, 16777215); },
         {"put Sheet1.Cells(I4 1, I4 1).Borders(I4 10).Weight = I4 4",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 10).LineStyle = I4 5",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 10).Color = I4 0"}},
        {"no width, no border",
         [](TQorvExcel& w, TShp& b) { w.SetBox(b, 15, 0, 0, 0, 16777215); },
         {}},
        {"no side, no border",
         [](TQorvExcel& w, TShp& b) { w.SetBox(b, 16, 0, 0, 1, 16777215); },
         {}},
        {"neither text nor picture: background and borders",
         [](TQorvExcel& w, TShp& b) { w.SetBox(b, 1, 9, 0, 1, 0x0000FF); },
         {"C.Interior.Color = I4 255", "C.Interior.Pattern = I4 1",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).Weight = I4 2",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).LineStyle = I4 1",
          "put Sheet1.Cells(I4 1, I4 1).Borders(I4 8).Color = I4 9"}},
        {"all font styles",
         [](TQorvExcel& w, TShp& b) { font(w, b, "sbui", 0, false, 0, "x"); },
         {kFontLines[0], kFontLines[1], "C.Font.Bold = BOOL -1", "C.Font.Italic = BOOL -1",
          "C.Font.Underline = BOOL -1", "C.Font.Strikethrough = BOOL -1", "C.Font.Color = I4 255",
          alignTopLeft, top, noWrap, "C.Value = BSTR \"x\""}},
        {"right, bottom", [](TQorvExcel& w, TShp& b) { font(w, b, "", 1 | 2 << 2, false, 0, "x"); },
         plainText({"C.HorizontalAlignment = I4 -4152", "C.VerticalAlignment = I4 -4107", noWrap},
                   "BSTR \"x\"")},
        {"justify, vertical 3 writes no vertical alignment",
         [](TQorvExcel& w, TShp& b) { font(w, b, "", 3 | 3 << 2, false, 0, "x"); },
         plainText({"C.HorizontalAlignment = I4 -4130", noWrap}, "BSTR \"x\"")},
        {"wrap, and then no orientation",
         [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, true, 90, "x"); },
         plainText({alignTopLeft, top, "C.WrapText = BOOL -1"}, "BSTR \"x\"")},
        {"90 degrees", [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 90, "x"); },
         plainText({alignTopLeft, top, noWrap, "C.Orientation = I4 90"}, "BSTR \"x\"")},
        {"180 degrees", [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 180, "x"); },
         plainText({alignTopLeft, top, noWrap, "C.Orientation = I4 0"}, "BSTR \"x\"")},
        {"270 degrees", [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 270, "x"); },
         plainText({alignTopLeft, top, noWrap, "C.Orientation = I4 -90"}, "BSTR \"x\"")},
        {"45 degrees write no orientation",
         [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 45, "x"); },
         plainText({alignTopLeft, top, noWrap}, "BSTR \"x\"")},
        {"a number under comma decimals",
         [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 0, "12,5"); },
         {kFontLines[0], kFontLines[1], "C.Font.Color = I4 255", alignTopLeft, top, noWrap,
          "C.Value = R8 12.5", "C.NumberFormat = BSTR \"0,0\""}},
        {"thousands",
         [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 0, "1.234,50"); },
         {kFontLines[0], kFontLines[1], "C.Font.Color = I4 255", alignTopLeft, top, noWrap,
          "C.Value = R8 1234.5", "C.NumberFormat = BSTR \"#.##0,00\""}},
        {"a sign keeps text", [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 0, "-12"); },
         plainText({alignTopLeft, top, noWrap}, "BSTR \"-12\"")},
        {"a blank keeps text", [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 0, "1 234"); },
         plainText({alignTopLeft, top, noWrap}, "BSTR \"1 234\"")},
        {"Windows-1252 text reaches the host as Unicode",
         [](TQorvExcel& w, TShp& b) { font(w, b, "", 0, false, 0, "Pre\u00e7o \u20ac"); },
         plainText({alignTopLeft, top, noWrap}, "BSTR \"Pre\xc3\xa7o \xe2\x82\xac\"")},
        {"text and picture: the text wins",
         [](TQorvExcel& w, TShp& b) {
             font(w, b, "", 0, false, 0, "x");
             b.setImage("logo.png");
         },
         plainText({alignTopLeft, top, noWrap}, "BSTR \"x\"")},
        // What a client leaves out keeps the sheet's default font.
        {"a text without SetFont writes no font name or size",
         [](TQorvExcel&, TShp& b) { b.setText("x"); },
         {"C.Font.Color = I4 0", alignTopLeft, top, noWrap, "C.Value = BSTR \"x\""}},
        {"a name without a size",
         [](TQorvExcel& w, TShp& b) {
             w.SetFont(b, "Arial", 0, "", 255, 0, false, 0);
             b.setText("x");
         },
         {kFontLines[0], "C.Font.Color = I4 255", alignTopLeft, top, noWrap,
          "C.Value = BSTR \"x\""}},
        {"a size without a name",
         [](TQorvExcel& w, TShp& b) {
             w.SetFont(b, "", -3, "", 255, 0, false, 0);
             w.SetFont(b, "", 12, "", 255, 0, false, 0);
             b.setText("x");
         },
         {"C.Font.Size = I4 12", "C.Font.Color = I4 255", alignTopLeft, top, noWrap,
          "C.Value = BSTR \"x\""}},
        {"an empty text with a font writes nothing",
         [](TQorvExcel& w, TShp& b) { font(w, b, "B", 0, false, 0, ""); },
         {}},
    };
    for (const CellCase& c : cases) {
        SCOPED_TRACE(c.name);
        resetLog();
        TQorvExcel writer;
        writer.Separators = {",", "."};
        c.setUp(writer, writer.AddBox(0, 0, 75, 20));
        ASSERT_TRUE(writer.InsertSheet("P", "", 1)) << writer.Error;
        Lines cells = from(effects(), "put Sheet1.Rows");
        cells.erase(cells.begin());
        EXPECT_THAT(cells, ElementsAreArray(expand(c.expected)));
    }
}

// The writer hands the host the font name and number format of the cell before again while
// they repeat: each cell still gets its own when they change back and forth.
TEST_F(FillSheet, FontNamesAndNumberFormatsFollowEachCell) {
    m_writer.Separators = {",", "."};
    const std::pair<const char*, const char*> cells[] = {{"Arial", "1,5"},
                                                         {"Arial", "2,25"},
                                                         {"Times New Roman", "3,25"},
                                                         {"Arial", "1.234"},
                                                         {"Courier New", "7"}};
    std::int32_t left = 0;
    for (const auto& [name, text] : cells) {
        TShp& box = m_writer.AddBox(left, 0, 40, 20);
        m_writer.SetFont(box, name, 10, "", 0, 0, false, 0);
        box.setText(text);
        left += 40;
    }
    ASSERT_TRUE(insert()) << m_writer.Error;
    EXPECT_THAT(matching(cellEffects(), ".Font.Name"),
                ElementsAre("put Sheet1.Cells(I4 1, I4 1).Font.Name = BSTR \"Arial\"",
                            "put Sheet1.Cells(I4 1, I4 2).Font.Name = BSTR \"Arial\"",
                            "put Sheet1.Cells(I4 1, I4 3).Font.Name = BSTR \"Times New Roman\"",
                            "put Sheet1.Cells(I4 1, I4 4).Font.Name = BSTR \"Arial\"",
                            "put Sheet1.Cells(I4 1, I4 5).Font.Name = BSTR \"Courier New\""));
    EXPECT_THAT(matching(cellEffects(), ".NumberFormat"),
                ElementsAre("put Sheet1.Cells(I4 1, I4 1).NumberFormat = BSTR \"0,0\"",
                            "put Sheet1.Cells(I4 1, I4 2).NumberFormat = BSTR \"0,00\"",
                            "put Sheet1.Cells(I4 1, I4 3).NumberFormat = BSTR \"0,00\"",
                            "put Sheet1.Cells(I4 1, I4 4).NumberFormat = BSTR \"#.##0\"",
                            "put Sheet1.Cells(I4 1, I4 5).NumberFormat = BSTR \"0\""));
}

TEST_F(FillSheet, PicturesGoAtTheTopLeftOfTheirCellsWithTheBoxSize) {
    m_writer.AddBox(0, 0, 30, 40);
    m_writer.AddBox(30, 0, 20, 40);
    m_writer.AddBox(0, 40, 30, 10);
    TShp& picture = m_writer.AddBox(50, 40, 80, 10); // row 2, column 3
    picture.setImage("C:\\imagens\\logo.bmp");
    ASSERT_TRUE(insert());
    EXPECT_THAT(from(log(), "get Sheet1.Cells(I4 2, I4 3)"),
                ElementsAre("get Sheet1.Cells(I4 2, I4 3)", "get Sheet1.Shapes",
                            "get Sheet1.Cells(I4 2, I4 3).Left", "get Sheet1.Cells(I4 2, I4 3).Top",
                            "call Sheet1.Shapes.AddPicture(BSTR \"C:\\imagens\\logo.bmp\", BOOL 0, "
                            "BOOL -1, R8 31.5, R8 200.5, R8 60, R8 7.5)"));
}

TEST_F(FillSheet, LayerBoxesBecomeFloatingShapesOnePixelOff) {
    // Each layer box overlaps one grid box, so the overlap pass moves all three.
    textBox(0, 0, 100, 100, "Under");
    textBox(10, 10, 40, 20, "Clear", "I", 2 | 1 << 2, true, 90);
    textBox(200, 0, 100, 100, "Under");
    TShp& filled = textBox(210, 10, 40, 20, "Filled", "", 1 | 2 << 2);
    m_writer.SetBox(filled, 15, 0, 0, 1, 0xFF0000);
    m_writer.AddBox(400, 0, 100, 100);
    m_writer.AddBox(410, 10, 40, 20).setImage("pic.png");
    ASSERT_TRUE(insert());
    const std::string s1 = "put Sheet1.Shape1", s2 = "put Sheet1.Shape2";
    EXPECT_THAT(from(effects(), "call Sheet1.Shapes"),
                ElementsAre("call Sheet1.Shapes.AddShape(I4 1, R8 8.25, R8 8.25, R8 30, R8 15)",
                            s1 + ".Fill.Visible = I4 0", s1 + ".Fill.Transparency = I4 1",
                            s1 + ".Line.Visible = I4 0", s1 + ".Placement = I4 3",
                            s1 + ".TextFrame.Characters.Text = BSTR \"Clear\"",
                            s1 + ".TextFrame.Characters.Font.Name = BSTR \"Arial\"",
                            s1 + ".TextFrame.Characters.Font.Size = I4 10",
                            s1 + ".TextFrame.Characters.Font.Italic = BOOL -1",
                            s1 + ".TextFrame.Characters.Font.Color = I4 255",
                            s1 + ".TextFrame.HorizontalAlignment = I4 -4108",
                            s1 + ".TextFrame.VerticalAlignment = I4 -4108",
                            // a background fills it; borders are not drawn on shapes
                            "call Sheet1.Shapes.AddShape(I4 1, R8 158.25, R8 8.25, R8 30, R8 15)",
                            s2 + ".Fill.Visible = I4 -1", s2 + ".Fill.BackColor = I4 16711680",
                            s2 + ".Fill.Transparency = I4 0", s2 + ".Line.Visible = I4 0",
                            s2 + ".Placement = I4 3",
                            s2 + ".TextFrame.Characters.Text = BSTR \"Filled\"",
                            s2 + ".TextFrame.Characters.Font.Name = BSTR \"Arial\"",
                            s2 + ".TextFrame.Characters.Font.Size = I4 10",
                            s2 + ".TextFrame.Characters.Font.Color = I4 255",
                            s2 + ".TextFrame.HorizontalAlignment = I4 -4152",
                            s2 + ".TextFrame.VerticalAlignment = I4 -4107",
                            // pictures: no offset
                            "call Sheet1.Shapes.AddPicture(BSTR \"pic.png\", BOOL 0, BOOL -1, "
                            "R8 307.5, R8 7.5, R8 30, R8 15)"));
}

TEST_F(FillSheet, ProgressCountsCellsThenLayersAndCancels) {
    // Two grid boxes (one of 600 px) and one layer box: the first call counts all three.
    textBox(0, 0, 100, 20, "a");
    textBox(0, 20, 100, 600, "b");
    textBox(10, 30, 20, 20, "layer");
    struct Case {
        int cancelAt; // the call that cancels, 0 for none
        bool result;
        Lines values; // Value writes and shapes
        std::vector<std::pair<int, int>> calls;
    };
    const Case cases[] = {
        {0,
         true,
         {"put Sheet1.Cells(I4 1, I4 1).Value = BSTR \"a\"",
          "put Sheet1.Cells(I4 2, I4 1).Value = BSTR \"b\"", "call Sheet1.Shapes.AddShape"},
         {{3, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {1, false, {}, {{3, 0}}},
        {2, false, {}, {{3, 0}, {0, 1}}},
        {3, false, {"put Sheet1.Cells(I4 1, I4 1).Value = BSTR \"a\""}, {{3, 0}, {0, 1}, {0, 2}}},
        {4,
         false,
         {"put Sheet1.Cells(I4 1, I4 1).Value = BSTR \"a\"",
          "put Sheet1.Cells(I4 2, I4 1).Value = BSTR \"b\""},
         {{3, 0}, {0, 1}, {0, 2}, {0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancelAt);
        resetLog();
        TQorvExcel writer;
        for (const auto& box : m_writer.Boxes) {
            TShp& copy = writer.AddBox(box->Left, box->Top, box->Width, box->Height);
            writer.SetFont(copy, "Arial", 10, "", 0, 0, false, 0);
            copy.setText(box->TextInfo->Text);
        }
        std::vector<std::pair<int, int>> calls;
        writer.OnProgress = [&](boxes::TQorvObject&, std::int32_t count, std::int32_t value,
                                bool& cancel) {
            calls.emplace_back(count, value);
            cancel = int(calls.size()) == c.cancelAt;
        };
        EXPECT_EQ(writer.InsertSheet("P", "", 1), c.result);
        EXPECT_EQ(writer.Error, "");
        EXPECT_EQ(calls, c.calls);
        Lines values = matching(effects(), ".Value =");
        for (const std::string& shape : matching(effects(), "AddShape")) {
            values.push_back(shape.substr(0, shape.find('(')));
        }
        EXPECT_EQ(values, c.values);
        const Lines effectsNow = effects();
        if (c.cancelAt == 1) {
            EXPECT_THAT(effectsNow, IsEmpty()); // not even an application
        } else {
            // Sizes and the split of the 600 px row are made whatever the cancel.
            EXPECT_THAT(matching(effectsNow, "Rows(I4 2)"),
                        ElementsAre("put Sheet1.Rows(I4 2).RowHeight = R8 409.5",
                                    "call Sheet1.Rows(I4 2).Insert",
                                    "put Sheet1.Rows(I4 2).RowHeight = R8 40.5"));
        }
    }
}

} // namespace
} // namespace qof::sheet
