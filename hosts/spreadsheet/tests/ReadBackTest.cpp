// Workbooks saved by the package writer, read back by independent readers: openpyxl for the
// cells (the drawing parts read as XML), LibreOffice converting to CSV and PDF.
#include "hosts/spreadsheet/model/Workbook.h"
#include "hosts/spreadsheet/tests/TestPrograms.h"
#include "hosts/spreadsheet/xlsx/SaveWorkbook.h"
#include "platform/files/ReplaceFile.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/ScratchDir.h"

#include <QBuffer>
#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace qof::sheethost {
namespace {

using nlohmann::json;

// Pixels of a column as readers compute them from the stored width.
int readerPixels(double storedWidth) {
    return static_cast<int>((256 * storedWidth + 18) / 256 * 7);
}

std::string pictureFile(const std::filesystem::path& folder, const char* format) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    const std::string path = (folder / (std::string("picture.") + format)).string();
    EXPECT_TRUE(qof::files::replaceFile(path, std::string(bytes.constData(), bytes.size())));
    return path;
}

class ReadBack : public testsupport::ScratchDirTest {};

TEST_F(ReadBack, CellsFormatsMergesAndSheetLayout) {
    Workbook book;
    Worksheet& first = book.sheet(0);
    first.setName("Relatório 1");
    first.setText(1, 1, "Total");
    first.setNumber(1, 2, 1234.5);
    first.setNumberFormatCode(CellRange::cell(1, 2), "#,##0.00");
    first.setNumber(1, 3, 12.5);
    first.setNumberFormat(CellRange::cell(1, 3), "0,0", {",", "."});
    first.setText(1, 4, "  leading blanks");
    first.setText(1, 5, std::string(32767, 'z'));
    first.setText(1, 6, std::string("ctl\x01_x0041_", 11));
    first.setText(2, 1, "Total"); // shared
    first.setFontName(CellRange::cell(1, 1), "Arial");
    first.setFontSize(CellRange::cell(1, 1), 9);
    first.setFontBold(CellRange::cell(1, 1), true);
    first.setFontItalic(CellRange::cell(1, 1), true);
    first.setFontUnderline(CellRange::cell(1, 1), Underline::Single);
    first.setFontStrikethrough(CellRange::cell(1, 1), true);
    first.setFontColor(CellRange::cell(1, 1), 0x0000FF); // red
    first.setFillColor(CellRange::cell(1, 1), 0x00FFFF); // yellow
    first.setFontUnderline(CellRange::cell(2, 1), Underline::Double);

    const CellRange block{3, 2, 4, 4}; // B3:D4, merged, framed
    first.merge(block);
    first.setText(3, 2, "merged");
    first.setBorderWeight(block, BorderEdge::Top, BorderWeight::Thin);
    first.setBorderWeight(block, BorderEdge::Left, BorderWeight::Medium);
    first.setBorderLineStyle(block, BorderEdge::Right, LineStyle::Dash);
    first.setBorderColor(block, BorderEdge::Right, 0xFF0000); // blue
    first.setBorderLineStyle(block, BorderEdge::Bottom, LineStyle::Dot);
    first.setHorizontalAlignment(block, HorizontalAlignment::Center);
    first.setVerticalAlignment(block, VerticalAlignment::Top);
    first.setWrapText(block, true);
    first.setOrientation(CellRange::cell(5, 1), 90);
    first.setOrientation(CellRange::cell(5, 2), -45);
    first.setFillColor(CellRange::cell(5, 3), static_cast<std::int32_t>(0x8000000F));
    first.merge({6, 1, 6, 3});

    const double widths[] = {1, 2, 0.5, 8.43, 20.7142857, 255, 0};
    for (int i = 0; i < 7; ++i) {
        first.setColumnWidth(i + 1, widths[i]);
    }
    first.setRowHeight(1, 0.75);
    first.setRowHeight(2, 40.5);
    first.setRowHeight(3, 409.5);

    Worksheet& second = book.addSheetAfter(first);
    second.setShowGridLines(false);
    second.setNumber(1, 1, -0.1);
    Worksheet& third = book.addSheetAfter(second);
    book.setActiveSheet(second);
    third.setName("Última");

    const std::string path = saveWorkbook(book, (m_dir / "book").string());
    const json read = sheettest::readWorkbook(path);
    ASSERT_TRUE(read.contains("sheets"));

    ASSERT_EQ(read["sheets"].size(), 3u);
    EXPECT_EQ(read["sheets"][0]["name"], "Relatório 1");
    EXPECT_EQ(read["sheets"][1]["name"], "Sheet1"); // free again after the rename
    EXPECT_EQ(read["sheets"][2]["name"], "Última");
    EXPECT_EQ(read["active"], 1);
    EXPECT_EQ(read["sheets"][0]["gridlines"], true);
    EXPECT_EQ(read["sheets"][1]["gridlines"], false);
    EXPECT_EQ(read["sheets"][1]["cells"]["A1"]["value"], -0.1);

    const json& cells = read["sheets"][0]["cells"];
    EXPECT_EQ(cells["A1"]["value"], "Total");
    EXPECT_EQ(cells["A1"]["type"], "s");
    EXPECT_EQ(cells["A2"]["value"], "Total");
    EXPECT_EQ(cells["B1"]["value"], 1234.5);
    EXPECT_EQ(cells["B1"]["type"], "n");
    EXPECT_EQ(cells["B1"]["number_format"], "#,##0.00");
    EXPECT_EQ(cells["C1"]["number_format"], "0.0");
    EXPECT_EQ(cells["D1"]["value"], "  leading blanks");
    EXPECT_EQ(cells["E1"]["value"].get<std::string>().size(), 32767u);
    // openpyxl keeps _xHHHH_ escapes as text and drops the protecting _x005F_.
    EXPECT_EQ(cells["F1"]["value"], "ctl_x0001__x0041_");

    const json& font = cells["A1"]["font"];
    EXPECT_EQ(font["name"], "Arial");
    EXPECT_EQ(font["size"], 9);
    EXPECT_EQ(font["bold"], true);
    EXPECT_EQ(font["italic"], true);
    EXPECT_EQ(font["underline"], "single");
    EXPECT_EQ(font["strike"], true);
    EXPECT_EQ(font["color"], "FFFF0000");
    EXPECT_EQ(cells["A1"]["fill"]["pattern"], "solid");
    EXPECT_EQ(cells["A1"]["fill"]["color"], "FFFFFF00");
    EXPECT_EQ(cells["A2"]["font"]["underline"], "double");
    EXPECT_EQ(cells["A2"]["font"]["name"], "Calibri");
    EXPECT_EQ(cells["C5"]["fill"]["color"], "FFF0F0F0"); // button face

    EXPECT_EQ(cells["B3"]["value"], "merged");
    EXPECT_EQ(cells["B3"]["alignment"]["horizontal"], "center");
    EXPECT_EQ(cells["B3"]["alignment"]["vertical"], "top");
    EXPECT_EQ(cells["B3"]["alignment"]["wrap"], true);
    EXPECT_EQ(cells["A5"]["alignment"]["rotation"], 90);
    EXPECT_EQ(cells["B5"]["alignment"]["rotation"], 135);
    EXPECT_EQ(cells["B3"]["border"]["top"]["style"], "thin");
    EXPECT_EQ(cells["B3"]["border"]["top"]["color"], "FF000000");
    EXPECT_EQ(cells["B4"]["border"]["left"]["style"], "medium");
    EXPECT_EQ(cells["D3"]["border"]["right"]["style"], "dashed");
    EXPECT_EQ(cells["D3"]["border"]["right"]["color"], "FF0000FF");
    EXPECT_EQ(cells["C4"]["border"]["bottom"]["style"], "dotted");
    EXPECT_TRUE(cells["C3"]["border"]["bottom"].is_null());
    EXPECT_EQ(read["sheets"][0]["merges"], json::array({"A6:C6", "B3:D4"}));

    const json& stored = read["sheets"][0]["widths"];
    const char* letters[] = {"A", "B", "C", "D", "E", "F", "G"};
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(stored.contains(letters[i])) << letters[i];
        EXPECT_EQ(readerPixels(stored[letters[i]].get<double>()), first.columnWidthPixels(i + 1))
            << letters[i];
    }
    EXPECT_EQ(first.columnWidthPixels(1), 12);
    EXPECT_EQ(first.columnWidthPixels(5), 150);
    EXPECT_FALSE(stored.contains("H"));
    EXPECT_EQ(read["sheets"][0]["hidden_columns"], json::array({"G"}));
    const json& heights = read["sheets"][0]["heights"];
    EXPECT_EQ(heights["1"], 0.75);
    EXPECT_EQ(heights["2"], 40.5);
    EXPECT_EQ(heights["3"], 409.5);
    EXPECT_FALSE(heights.contains("4"));
}

// One picture file shown on two sheets, three times on the first: one media part, which every
// picture refers to.
TEST_F(ReadBack, APictureShownManyTimesIsStoredOnce) {
    Workbook book;
    const std::string file = pictureFile(m_dir, "jpeg");
    Worksheet& first = book.sheet(0);
    for (int i = 0; i < 3; ++i) {
        first.addPicture(file, 0, 100.0 * i, 30, 30);
    }
    first.addPicture(pictureFile(m_dir, "png"), 200, 0, 30, 30);
    book.addSheetAfter(first).addPicture(file, 0, 0, 30, 30);

    const json read = sheettest::readWorkbook(saveWorkbook(book, (m_dir / "once.xlsx").string()));
    EXPECT_EQ(read["media"], json::array({"xl/media/image1.jpeg", "xl/media/image2.png"}));
    ASSERT_EQ(read["drawings"].size(), 2u);
    const json& shapes = read["drawings"][0];
    ASSERT_EQ(shapes.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(shapes[i]["embed"], "rId1");
        EXPECT_EQ(shapes[i]["media"], "xl/media/image1.jpeg");
    }
    EXPECT_EQ(shapes[3]["media"], "xl/media/image2.png");
    EXPECT_EQ(read["drawings"][1][0]["media"], "xl/media/image1.jpeg");
}

TEST_F(ReadBack, DrawingsHoldRectanglesWithTheirTextAndAnchoredPictures) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setRowHeight(3, 100);
    const RangeGeometry b3 = sheet.geometry(CellRange::cell(3, 2));
    const ShapeId png = sheet.addPicture(pictureFile(m_dir, "png"), b3.left, b3.top, 60, 45);
    const ShapeId jpeg = sheet.addPicture(pictureFile(m_dir, "jpeg"), 0, 0, -1, -1);

    const ShapeId boxed = sheet.addRectangle(0.75, 0.75, 150, 30);
    Shape& box = sheet.shape(boxed);
    box.setFillVisible(true);
    box.setFillBackColor(0x00CCFF);
    box.setFillTransparency(0.25);
    box.setLineVisible(false);
    box.setText("Total geral\nsegunda linha");
    box.setFontName("Times New Roman");
    box.setFontSize(12);
    box.setFontBold(true);
    box.setFontItalic(true);
    box.setFontUnderline(Underline::Single);
    box.setFontStrikethrough(true);
    box.setFontColor(0x0000FF);
    box.setTextHorizontalAlignment(TextHorizontalAlignment::Center);
    box.setTextVerticalAlignment(TextVerticalAlignment::Bottom);
    sheet.setShapePlacement(boxed, Placement::FreeFloating);

    const ShapeId clear = sheet.addRectangle(200, 10, 20, 20);
    sheet.shape(clear).setFillVisible(false);
    sheet.shape(clear).setFillTransparency(1);
    sheet.shape(clear).setText("a < b & c");

    // A row inserted above moves the anchored shapes down; the free-floating one stays.
    sheet.insertRow(1);
    // A second sheet's drawing and media take the next numbers.
    Worksheet& second = book.addSheetAfter(sheet);
    second.addPicture(pictureFile(m_dir, "png"), 0, 0, 30, 30);

    const std::string path = saveWorkbook(book, (m_dir / "shapes.xlsx").string());
    const json read = sheettest::readWorkbook(path);
    ASSERT_TRUE(read.contains("drawings"));
    EXPECT_EQ(read["media"],
              json::array({"xl/media/image1.png", "xl/media/image2.jpeg", "xl/media/image3.png"}));
    ASSERT_EQ(read["drawings"].size(), 2u);
    EXPECT_EQ(read["drawings"][1].size(), 1u);
    EXPECT_EQ(read["drawings"][1][0]["embed"], "rId1");
    const json& shapes = read["drawings"][0];
    ASSERT_EQ(shapes.size(), 4u);

    EXPECT_EQ(shapes[png]["kind"], "picture");
    EXPECT_EQ(shapes[png]["edit_as"], "oneCell");
    EXPECT_EQ(shapes[png]["from"], json({{"col", 1}, {"colOff", 0}, {"row", 3}, {"rowOff", 0}}));
    EXPECT_EQ(shapes[jpeg]["from"], json({{"col", 0}, {"colOff", 0}, {"row", 1}, {"rowOff", 0}}));
    EXPECT_EQ(shapes[png]["size"], json::array({60 * 12700, 45 * 12700}));
    EXPECT_EQ(shapes[jpeg]["embed"], "rId2");
    EXPECT_EQ(shapes[jpeg]["size"], json::array({30 * 12700, static_cast<int>(22.5 * 12700)}));

    const json& text = shapes[boxed];
    EXPECT_EQ(text["kind"], "rectangle");
    EXPECT_EQ(text["edit_as"], "absolute");
    EXPECT_EQ(text["from"], json({{"col", 0}, {"colOff", 9525}, {"row", 0}, {"rowOff", 9525}}));
    EXPECT_EQ(text["text"], "Total geral\nsegunda linha");
    EXPECT_EQ(text["fill"], "FFCC00");
    EXPECT_EQ(text["alpha"], 75000);
    EXPECT_EQ(text["line"], false);
    EXPECT_EQ(text["align"], "ctr");
    EXPECT_EQ(text["anchor"], "b");
    EXPECT_EQ(text["font"], json({{"name", "Times New Roman"},
                                  {"size", "1200"},
                                  {"bold", "1"},
                                  {"italic", "1"},
                                  {"underline", "sng"},
                                  {"strike", "sngStrike"},
                                  {"color", "FF0000"}}));

    EXPECT_EQ(shapes[clear]["edit_as"], "twoCell");
    EXPECT_TRUE(shapes[clear]["fill"].is_null());
    EXPECT_EQ(shapes[clear]["line"], true);
    EXPECT_EQ(shapes[clear]["text"], "a < b & c");
    EXPECT_EQ(shapes[clear]["align"], "l");
    EXPECT_EQ(shapes[clear]["anchor"], "t");
}

// LibreOffice reads the package and converts it: the values reach the CSV, the values and the
// rectangles' text reach the PDF, and ODS and XLS files come out.
TEST_F(ReadBack, LibreOfficeConvertsToTheOtherFormats) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setText(1, 1, "Produto");
    sheet.setText(1, 2, "Preço");
    sheet.setText(2, 1, "Caneta azul");
    sheet.setNumber(2, 2, 1234.5);
    sheet.setNumberFormatCode(CellRange::cell(2, 2), "#,##0.00");
    sheet.merge({3, 1, 3, 2});
    sheet.setText(3, 1, "Fim da lista");
    // Within the printed area, which ends at the last used cell.
    sheet.setText(8, 4, "fim");
    const ShapeId box = sheet.addRectangle(10, 50, 200, 40);
    sheet.shape(box).setText("Caixa de texto QX42");
    sheet.shape(box).setFontColor(0);
    sheet.shape(box).setFillVisible(false);

    // The CSV file holds the active sheet.
    Worksheet& other = book.addSheetBefore(sheet);
    other.setText(1, 1, "not this sheet");
    book.setActiveSheet(sheet);
    // A CSV file is for other programs: locale-free numbers under any locale of the user's.
    std::string csv;
    {
        const testsupport::ScopedEnvironment portuguese("LC_ALL", "pt_BR.UTF-8");
        csv = saveWorkbook(book, (m_dir / "lista.csv").string());
    }
    // The PDF is for a person and shows the user's notation: here the test's own.
    const testsupport::ScopedEnvironment ownLocale("LC_ALL", "C.UTF-8");
    EXPECT_EQ(testsupport::readFile(csv),
              "\"Produto\",\"Preço\",,\n\"Caneta azul\",\"1,234.50\",,\n\"Fim da lista\",,,\n"
              ",,,\n,,,\n,,,\n,,,\n,,,\"fim\"\n");

    // The other formats LibreOffice writes: an OpenDocument package, a compound document.
    const std::string ods =
        testsupport::readFile(saveWorkbook(book, (m_dir / "lista.ods").string()));
    EXPECT_EQ(ods.substr(0, 2), "PK");
    EXPECT_NE(ods.find("application/vnd.oasis.opendocument.spreadsheet"), std::string::npos);
    const std::string xls =
        testsupport::readFile(saveWorkbook(book, (m_dir / "lista.xls").string()));
    EXPECT_EQ(xls.substr(0, 8), std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));

    const std::string pdf = saveWorkbook(book, (m_dir / "lista.pdf").string());
    EXPECT_EQ(testsupport::readFile(pdf).substr(0, 5), "%PDF-");
    const auto text = sheettest::runProgram({"/usr/bin/pdftotext", "-layout", pdf, "-"});
    ASSERT_EQ(text.status, 0) << text.errors;
    for (const char* expected :
         {"Produto", "Preço", "Caneta", "1,234.50", "Fim da lista", "Caixa de texto QX42"}) {
        EXPECT_NE(text.output.find(expected), std::string::npos) << expected << "\n" << text.output;
    }
}

} // namespace
} // namespace qof::sheethost
