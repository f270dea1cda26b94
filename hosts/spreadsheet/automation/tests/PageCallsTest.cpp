// The call sequences the spreadsheet writer makes for a small report page (start the
// application, add and name one sheet per page, widths from the calibration, heights with a
// tall row split, merged and formatted cells, a picture, text boxes, save without grid lines,
// quit), read back from the saved file by an independent reader (openpyxl) and from the drawing
// part for the text boxes.
#include "hosts/spreadsheet/automation/tests/SheetHostFixture.h"
#include "platform/text/Windows1252.h"
#include "testsupport/ScopedEnvironment.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace qof::sheethost {
namespace {

using namespace automation;
using nlohmann::json;

// One box of a page, in pixels, as the writer holds it after building its grid.
struct Box {
    int row = 0, col = 0, rowSpan = 1, colSpan = 1;
    int left = 0, top = 0, width = 0, height = 0; // layers and pictures
    std::u16string text;
    std::u16string image;
    std::u16string fontName = u"Arial";
    double fontSize = 10;
    bool bold = false, italic = false, underline = false, strike = false;
    int color = 0;
    int hAlign = 0, vAlign = 0;
    bool wordWrap = false;
    int angle = 0;
    int backColor = 0xFFFFFF;
    int borderSides = 0; // 1 top, 2 left, 4 right, 8 bottom
    int borderStyle = 0, borderWidth = 0, borderColor = 0;
    std::u16string numberFormat; // when the text is a number
};

struct Page {
    std::vector<int> columns, rows; // band sizes in pixels
    std::vector<Box> boxes, layers;
};

constexpr int kMaxRowPixels = 546;

// The writer's late-bound calls, in its order.
class Writer {
public:
    double pointsPerPixel = 0, unitColumnWidth = 0, charWidth = 0, columnMargin = 0;
    LateBound app;

    void createApp() {
        app = LateBound::create(u"Excel.Application");
        app.put(u"Visible", false);
        app.put(u"DisplayAlerts", false);
        app.put(u"Interactive", false);
    }

    LateBound addSheet(const std::u16string& name, int pageNumber) {
        LateBound books = objectGet(app, u"WorkBooks");
        LateBound sheet;
        if (books.get(u"Count").toInt() == 0) {
            LateBound book = objectOf(objectGet(app, u"Workbooks").call(u"Add", {-4167}));
            sheet = objectGet(book, u"WorkSheets", {1});
        } else {
            LateBound book = objectGet(app, u"Workbooks", {1});
            const int n = objectGet(book, u"WorkSheets").get(u"Count").toInt();
            LateBound last = objectGet(book, u"WorkSheets", {n});
            sheet = objectOf(objectGet(book, u"WorkSheets")
                                 .call(u"Add", {}, {{u"after", Variant(last.object())}}));
        }
        sheet.put(u"Name",
                  name.substr(0, 24) + u" " + text::utf8ToUtf16(std::to_string(pageNumber)));
        return sheet;
    }

    void calibrate(LateBound& sheet) {
        pointsPerPixel = 0.75;
        LateBound column = objectGet(sheet, u"Columns", {1});
        const Variant saved = column.get(u"ColumnWidth");
        column.put(u"ColumnWidth", 1);
        unitColumnWidth = column.get(u"Width").toDouble();
        column.put(u"ColumnWidth", 2);
        charWidth = column.get(u"Width").toDouble() - unitColumnWidth;
        columnMargin = unitColumnWidth - charWidth;
        column.put(u"ColumnWidth", saved);
    }

    void fillSheet(const Page& page, LateBound& sheet) {
        if (pointsPerPixel == 0) {
            calibrate(sheet);
        }
        for (size_t i = 0; i < page.columns.size(); ++i) {
            const double w = page.columns[i];
            objectGet(sheet, u"Columns", {int(i + 1)})
                .put(u"ColumnWidth", w > unitColumnWidth / pointsPerPixel
                                         ? (w * pointsPerPixel - columnMargin) / charWidth
                                         : w * pointsPerPixel / unitColumnWidth);
        }
        for (size_t i = 0; i < page.rows.size(); ++i) {
            objectGet(sheet, u"Rows", {int(i + 1)})
                .put(u"RowHeight", std::min(page.rows[i], kMaxRowPixels) * pointsPerPixel);
        }
        for (const Box& box : page.boxes) {
            LateBound target = cellTarget(sheet, box);
            if (box.backColor != 0xFFFFFF) {
                objectGet(target, u"Interior").put(u"Color", box.backColor);
                objectGet(target, u"Interior").put(u"Pattern", 1);
            }
            if (box.borderWidth > 0 && box.borderSides != 0) {
                const std::pair<int, int> sides[] = {{1, 8}, {2, 7}, {4, 10}, {8, 9}};
                for (const auto& [bit, edge] : sides) {
                    if (box.borderSides & bit) {
                        borderLine(objectGet(target, u"Borders", {edge}), box);
                    }
                }
            }
            if (!box.text.empty()) {
                LateBound font = objectGet(target, u"Font");
                setFont(font, box);
                setAlignment(target, box);
                if (box.wordWrap) {
                    target.put(u"WrapText", true);
                } else {
                    target.put(u"WrapText", false);
                    if (box.angle == 90) {
                        target.put(u"Orientation", 90);
                    }
                }
                if (!box.numberFormat.empty()) {
                    target.put(u"Value", std::stod(text::utf16ToUtf8(box.text)));
                    target.put(u"NumberFormat", box.numberFormat);
                } else {
                    target.put(u"Value", box.text);
                }
            } else if (!box.image.empty()) {
                objectGet(sheet, u"Shapes")
                    .call(u"AddPicture",
                          {box.image, false, true, target.get(u"Left"), target.get(u"Top"),
                           box.width * pointsPerPixel, box.height * pointsPerPixel});
            }
        }
        for (size_t i = page.rows.size(); i-- > 0;) {
            for (int rest = page.rows[i] - kMaxRowPixels; rest > 0; rest -= kMaxRowPixels) {
                objectGet(sheet, u"Rows", {int(i + 1)}).call(u"Insert");
                objectGet(sheet, u"Rows", {int(i + 1)})
                    .put(u"RowHeight", std::min(rest, kMaxRowPixels) * pointsPerPixel);
            }
        }
        for (const Box& box : page.layers) {
            const double p = pointsPerPixel;
            LateBound shape =
                objectOf(objectGet(sheet, u"Shapes")
                             .call(u"AddShape", {1, (box.left + 1) * p, (box.top + 1) * p,
                                                 box.width * p, box.height * p}));
            LateBound fill = objectGet(shape, u"Fill");
            if (box.backColor == 0xFFFFFF) {
                fill.put(u"Visible", 0);
                fill.put(u"Transparency", 1);
            } else {
                fill.put(u"Visible", -1);
                fill.put(u"BackColor", box.backColor);
                fill.put(u"Transparency", 0);
            }
            objectGet(shape, u"Line").put(u"Visible", 0);
            shape.put(u"Placement", 3);
            LateBound frame = objectGet(shape, u"TextFrame");
            objectOf(frame.call(u"Characters")).put(u"Text", box.text);
            LateBound font = objectGet(objectOf(frame.call(u"Characters")), u"Font");
            setFont(font, box);
            setAlignment(frame, box);
        }
    }

    void saveToFile(const std::u16string& file, const std::string& options) {
        if (options.find("nogrid") != std::string::npos) {
            objectGet(app, u"ActiveWindow").put(u"DisplayGridlines", false);
        }
        objectGet(app, u"Workbooks", {1}).call(u"SaveAs", {file});
        app.put(u"Interactive", true);
        app.call(u"Quit");
        app = LateBound();
    }

private:
    static LateBound cellTarget(LateBound& sheet, const Box& box) {
        if (box.rowSpan > 1 || box.colSpan > 1) {
            LateBound cells = objectGet(sheet, u"Cells");
            LateBound range =
                objectGet(sheet, u"Range",
                          {cells.get(u"Item", {box.row + 1, box.col + 1}),
                           cells.get(u"Item", {box.row + box.rowSpan, box.col + box.colSpan})});
            range.put(u"MergeCells", true);
            return range;
        }
        return objectGet(sheet, u"Cells", {box.row + 1, box.col + 1});
    }

    static void borderLine(LateBound border, const Box& box) {
        border.put(u"Weight", box.borderWidth == 1 ? 2 : box.borderWidth == 2 ? -4138 : 4);
        const int styles[] = {1, -4115, -4118, 4};
        border.put(u"LineStyle", styles[box.borderStyle]);
        border.put(u"Color", box.borderColor);
    }

    static void setFont(LateBound& font, const Box& box) {
        font.put(u"Name", box.fontName);
        font.put(u"Size", box.fontSize);
        if (box.bold)
            font.put(u"Bold", true);
        if (box.italic)
            font.put(u"Italic", true);
        if (box.underline)
            font.put(u"Underline", true);
        if (box.strike)
            font.put(u"Strikethrough", true);
        font.put(u"Color", box.color);
    }

    static void setAlignment(LateBound& target, const Box& box) {
        const int horizontal[] = {-4131, -4152, -4108, -4130};
        const int vertical[] = {-4160, -4108, -4107};
        target.put(u"HorizontalAlignment", horizontal[box.hAlign]);
        if (box.vAlign < 3) {
            target.put(u"VerticalAlignment", vertical[box.vAlign]);
        }
    }
};

// Reads the workbook with openpyxl and the drawing parts with the zip reader; prints JSON.
constexpr const char* kReader = R"PY(
import json, sys, zipfile, xml.etree.ElementTree as ET
import openpyxl
path = sys.argv[1]
wb = openpyxl.load_workbook(path)
def rgb(c):
    return None if c is None or c.rgb is None or not isinstance(c.rgb, str) else c.rgb[-6:]
out = {"sheets": [], "active": wb.index(wb.active)}
for ws in wb.worksheets:
    sheet = {"name": ws.title, "grid": ws.sheet_view.showGridLines is not False,
             "widths": {k: v.width for k, v in ws.column_dimensions.items() if v.width},
             "heights": {str(k): v.height for k, v in ws.row_dimensions.items() if v.height},
             "merges": sorted(str(m) for m in ws.merged_cells.ranges), "cells": {}}
    for row in ws.iter_rows():
        for c in row:
            if c.value is None and not c.has_style:
                continue
            b = c.border
            sheet["cells"][c.coordinate] = {
                "value": c.value, "type": c.data_type, "format": c.number_format,
                "font": [c.font.name, c.font.sz, bool(c.font.b), bool(c.font.i), c.font.u,
                         bool(c.font.strike), rgb(c.font.color)],
                "fill": [c.fill.patternType, rgb(c.fill.fgColor)],
                "borders": {side: [getattr(b, side).style, rgb(getattr(b, side).color)]
                            for side in ("left", "top", "right", "bottom")},
                "align": [c.alignment.horizontal, c.alignment.vertical,
                          bool(c.alignment.wrap_text), c.alignment.text_rotation]}
    out["sheets"].append(sheet)
ns = {"xdr": "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing",
      "a": "http://schemas.openxmlformats.org/drawingml/2006/main"}
out["drawings"] = {}
with zipfile.ZipFile(path) as z:
    for name in sorted(n for n in z.namelist() if n.startswith("xl/drawings/drawing")):
        root = ET.fromstring(z.read(name))
        anchors = []
        for a in root.findall("xdr:twoCellAnchor", ns):
            sp = a.find("xdr:sp", ns)
            anchors.append({
                "editAs": a.get("editAs"),
                "kind": "pic" if a.find("xdr:pic", ns) is not None else "sp",
                "text": "".join(t.text or "" for t in a.iter("{%s}t" % ns["a"])),
                "noFill": sp is not None and sp.find("xdr:spPr/a:noFill", ns) is not None,
                "noLine": sp is not None and sp.find("xdr:spPr/a:ln/a:noFill", ns) is not None,
                "fill": (sp.find("xdr:spPr/a:solidFill/a:srgbClr", ns).get("val")
                         if sp is not None and sp.find("xdr:spPr/a:solidFill", ns) is not None
                         else None),
                "font": ([r.find("a:latin", ns).get("typeface"), r.get("sz"), r.get("b"),
                          r.find("a:solidFill/a:srgbClr", ns).get("val")]
                         if (r := a.find(".//a:rPr", ns)) is not None else None),
                "align": ([a.find(".//a:bodyPr", ns).get("anchor"),
                           a.find(".//a:pPr", ns).get("algn")] if sp is not None else None),
                "from": [int(a.find("xdr:from/xdr:row", ns).text),
                         int(a.find("xdr:from/xdr:col", ns).text)]})
        out["drawings"][name] = anchors
print(json.dumps(out))
)PY";

class PageCalls : public SheetHostTest {
protected:
    json readBack(const std::filesystem::path& file) {
        const auto script = m_dir / "reader.py";
        std::ofstream(script) << kReader;
        const std::string command = "/usr/bin/python3 " + script.string() + " " + file.string();
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        char buffer[4096];
        while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
            output.append(buffer, n);
        }
        EXPECT_EQ(pclose(pipe), 0) << output;
        return json::parse(output);
    }

    void writePicture(const std::filesystem::path& path) {
        // 2 x 2 pixels, 24-bit BMP: stored in the workbook as PNG.
        const unsigned char bmp[] = {
            'B', 'M', 70,   0,    0, 0,   0,    0,    0, 0,   54, 0,   0, 0, 40, 0, 0,  0,
            2,   0,   0,    0,    2, 0,   0,    0,    1, 0,   24, 0,   0, 0, 0,  0, 16, 0,
            0,   0,   0x13, 0x0B, 0, 0,   0x13, 0x0B, 0, 0,   0,  0,   0, 0, 0,  0, 0,  0,
            255, 255, 255,  0,    0, 255, 0,    0,    0, 255, 0,  255, 0, 0, 0,  0};
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    }
};

TEST_F(PageCalls, TwoPagesSavedReadBackByAnIndependentReader) {
    // The application reads NumberFormat in its user's notation; this writer puts "#,##0.00".
    const testsupport::ScopedEnvironment userLocale("LC_ALL", "C.UTF-8");
    const auto picture = m_dir / "logo.bmp";
    writePicture(picture);
    Page first;
    first.columns = {100, 10, 200, 64};
    first.rows = {20, 600, 40};
    Box title;
    title.colSpan = 3;
    title.text = u"Relatório de vendas";
    title.fontSize = 14;
    title.bold = true;
    title.hAlign = 2;
    title.vAlign = 1;
    title.backColor = 0xCCFFFF;
    title.borderSides = 15;
    title.borderWidth = 1;
    title.borderColor = 0x0000FF;
    Box number;
    number.row = 1;
    number.text = u"1234.5";
    number.numberFormat = u"#,##0.00";
    number.hAlign = 1;
    number.underline = true;
    number.italic = true;
    Box wrapped;
    wrapped.row = 1;
    wrapped.col = 2;
    wrapped.text = u"texto que quebra";
    wrapped.wordWrap = true;
    wrapped.strike = true;
    wrapped.color = 0x0000FF;
    Box turned;
    turned.row = 2;
    turned.col = 2;
    turned.text = u"90";
    turned.angle = 90;
    Box border;
    border.row = 2;
    border.col = 1;
    border.backColor = 0x00FF00;
    border.borderSides = 8;
    border.borderWidth = 3;
    border.borderStyle = 1;
    border.borderColor = 0xFF0000;
    Box image;
    image.row = 2;
    image.col = 0;
    image.image = text::utf8ToUtf16(picture.string());
    image.width = 40;
    image.height = 30;
    first.boxes = {title, number, wrapped, turned, border, image};
    Box clear;
    clear.left = 10;
    clear.top = 10;
    clear.width = 100;
    clear.height = 30;
    clear.text = u"Caixa transparente";
    Box coloured = clear;
    coloured.top = 50;
    coloured.text = u"Caixa colorida";
    coloured.backColor = 0x99CCFF;
    coloured.hAlign = 2;
    coloured.vAlign = 1;
    coloured.bold = true;
    coloured.color = 0x0000FF;
    first.layers = {clear, coloured};

    Page second;
    second.columns = {30};
    second.rows = {20};
    Box total;
    total.text = u"Total";
    second.boxes = {total};

    Writer writer;
    writer.createApp();
    LateBound sheet = writer.addSheet(u"Relatório mensal de vendas da filial", 1);
    writer.fillSheet(first, sheet);
    LateBound other = writer.addSheet(u"Resumo", 2);
    writer.fillSheet(second, other);
    const auto file = m_dir / "pages.xlsx";
    writer.saveToFile(text::utf8ToUtf16(file.string()), "x nogrid");

    const json book = readBack(file);
    ASSERT_EQ(book["sheets"].size(), 2u);
    const json& s1 = book["sheets"][0];
    const json& s2 = book["sheets"][1];
    EXPECT_EQ(s1["name"], "Relatório mensal de vend 1");
    EXPECT_EQ(s2["name"], "Resumo 2");
    EXPECT_EQ(book["active"], 1);
    EXPECT_EQ(s1["grid"], true);
    EXPECT_EQ(s2["grid"], false);

    // Every column shows exactly its band's pixels.
    const char* letters[] = {"A", "B", "C", "D"};
    for (size_t i = 0; i < first.columns.size(); ++i) {
        ASSERT_TRUE(s1["widths"].contains(letters[i])) << letters[i];
        EXPECT_EQ(std::lround(s1["widths"][letters[i]].get<double>() * 7), first.columns[i])
            << letters[i];
    }
    EXPECT_EQ(std::lround(s2["widths"]["A"].get<double>() * 7), 30);
    // The 600-pixel band became a 40.5-point row above a 409.5-point one.
    EXPECT_EQ(s1["heights"], json({{"1", 15.0}, {"2", 40.5}, {"3", 409.5}, {"4", 30.0}}));
    EXPECT_EQ(s1["merges"], json::array({"A1:C1"}));

    const json& cells = s1["cells"];
    EXPECT_EQ(cells["A1"]["value"], "Relatório de vendas");
    EXPECT_EQ(cells["A1"]["font"], json({"Arial", 14.0, true, false, nullptr, false, "000000"}));
    EXPECT_EQ(cells["A1"]["fill"], json({"solid", "FFFFCC"}));
    EXPECT_EQ(cells["A1"]["borders"]["top"], json({"thin", "FF0000"}));
    EXPECT_EQ(cells["C1"]["borders"]["right"], json({"thin", "FF0000"}));
    EXPECT_EQ(cells["A1"]["borders"]["bottom"], json({"thin", "FF0000"}));
    EXPECT_EQ(cells["A1"]["align"], json({"center", "center", false, 0}));
    // Row 2 of the page moved below the inserted row.
    EXPECT_EQ(cells["A3"]["value"], 1234.5);
    EXPECT_EQ(cells["A3"]["type"], "n");
    EXPECT_EQ(cells["A3"]["format"], "#,##0.00");
    EXPECT_EQ(cells["A3"]["font"][3], true);
    EXPECT_EQ(cells["A3"]["font"][4], "single");
    EXPECT_EQ(cells["A3"]["align"][0], "right");
    EXPECT_EQ(cells["C3"]["value"], "texto que quebra");
    EXPECT_EQ(cells["C3"]["align"][2], true);
    EXPECT_EQ(cells["C3"]["font"][5], true);
    EXPECT_EQ(cells["C3"]["font"][6], "FF0000");
    EXPECT_EQ(cells["C4"]["value"], "90");
    EXPECT_EQ(cells["C4"]["align"][3], 90);
    EXPECT_EQ(cells["B4"]["value"], nullptr);
    EXPECT_EQ(cells["B4"]["fill"], json({"solid", "00FF00"}));
    // A thick dashed edge: the file's heaviest dashed line.
    EXPECT_EQ(cells["B4"]["borders"]["bottom"], json({"mediumDashed", "0000FF"}));
    EXPECT_EQ(s2["cells"]["A1"]["value"], "Total");

    // The picture is anchored to its cell (row 4, column A: 0-based 3, 0), moving with it;
    // the text boxes float, one transparent, both without outline.
    const json& drawing = book["drawings"]["xl/drawings/drawing1.xml"];
    ASSERT_EQ(drawing.size(), 3u);
    EXPECT_EQ(drawing[0]["kind"], "pic");
    EXPECT_EQ(drawing[0]["editAs"], "oneCell");
    EXPECT_EQ(drawing[0]["from"], json({3, 0}));
    EXPECT_EQ(drawing[1]["kind"], "sp");
    EXPECT_EQ(drawing[1]["editAs"], "absolute");
    EXPECT_EQ(drawing[1]["text"], "Caixa transparente");
    EXPECT_EQ(drawing[1]["noFill"], true);
    EXPECT_EQ(drawing[1]["noLine"], true);
    EXPECT_EQ(drawing[1]["align"], json({"t", "l"}));
    EXPECT_EQ(drawing[2]["text"], "Caixa colorida");
    EXPECT_EQ(drawing[2]["noFill"], false);
    EXPECT_EQ(drawing[2]["fill"], "FFCC99");
    EXPECT_EQ(drawing[2]["noLine"], true);
    EXPECT_EQ(drawing[2]["font"], json({"Arial", "1000", "1", "FF0000"}));
    EXPECT_EQ(drawing[2]["align"], json({"ctr", "ctr"}));
    EXPECT_FALSE(book["drawings"].contains("xl/drawings/drawing2.xml"));
}

TEST_F(PageCalls, AFailedSaveIsRefusedWithTheModelsWordsAndQuitStillCloses) {
    Writer writer;
    writer.createApp();
    LateBound sheet = writer.addSheet(u"Vendas", 1);
    LateBound book = objectGet(writer.app, u"Workbooks", {1});
    const RawCall call =
        invokeByName(book, u"SaveAs", DISPATCH_METHOD, {u"/no/such/folder/file.xlsx"});
    EXPECT_EQ(call.hr, DISP_E_EXCEPTION);
    EXPECT_FALSE(call.description.empty());
    const RawCall wrongType = invokeByName(book, u"SaveAs", DISPATCH_METHOD,
                                           {text::utf8ToUtf16((m_dir / "file.docx").string())});
    EXPECT_EQ(wrongType.hr, DISP_E_EXCEPTION);
    EXPECT_NE(text::utf16ToUtf8(wrongType.description).find(".docx"), std::string::npos)
        << text::utf16ToUtf8(wrongType.description);
    EXPECT_FALSE(std::filesystem::exists(m_dir / "file.docx"));
    writer.app.put(u"Interactive", true);
    writer.app.call(u"Quit");
    EXPECT_EQ(invokeByName(sheet, u"Name", DISPATCH_PROPERTYGET, {}).hr, DISP_E_EXCEPTION);
}

} // namespace
} // namespace qof::sheethost
