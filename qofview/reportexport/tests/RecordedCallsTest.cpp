// What the export objects receive for each kind of record, read from the recording server's log.
#include "platform/text/Windows1252.h"
#include "qofview/reportexport/tests/ExportFixture.h"
#include "testsupport/ImageBytes.h"
#include "testsupport/MetafileBytes.h"

#include <gtest/gtest.h>
#include <regex>

namespace qof::reportexport {
namespace {

using engine::ImageRecordSpec;
using engine::kTrue;
using engine::LineRecordSpec;
using engine::ShapeRecordSpec;
using engine::TextRecordSpec;
using Lines = std::vector<std::string>;

class RecordedCallsTest : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        registerRecorder();
    }

    // The box calls of a one-page report holding `item`, exported to `output`.
    Lines boxCallsOf(const engine::PageItem& item, const std::string& output = "out.html",
                     ExportCounts* counts = nullptr) {
        const auto path = save(onePage({item}));
        function<void()>("RecordingExportReset")();
        const ExportCounts c = exportTo(path, output);
        if (counts != nullptr) {
            *counts = c;
        }
        return boxCalls();
    }
};

TEST_F(RecordedCallsTest, TextRecordsBecomeBoxesWithFontAlignmentBorderAndBackground) {
    struct Case {
        const char* name;
        TextRecordSpec record;
        Lines html;
    };
    std::vector<Case> cases;
    // 1440 x 288 twips at the margin corner (720, 720): 48 + 96 across, 48 + 19.2 down.
    cases.push_back(
        {"plain",
         text(u"Total"),
         {"html call AddBox(48, 48, 96, 19)",
          R"(html call SetFont(0, "Arial", 10, "", 0, 0, false))", R"(html put Text(0) = "Total")",
          R"(html put BoxProperties(0) = "white-space: nowrap; overflow: hidden;")"}});
    {
        TextRecordSpec r = text(u"Linha");
        r.left = 1500; // 2220 twips from the paper's edge: 148 pixels
        r.top = 22;    // 742: 49.47, rounded to 49
        r.width = 3000;
        r.height = 600;
        r.fontIndex = 2;
        r.fontSize = 12;
        r.bold = r.italic = r.underline = r.strikethrough = kTrue;
        r.foreColor = 0x0000FF;
        r.alignment = 1;
        r.vAlign = 2;
        r.wordWrap = kTrue;
        cases.push_back({"font, style letters, right, bottom, wrap",
                         r,
                         {"html call AddBox(148, 49, 200, 40)",
                          R"(html call SetFont(0, "Times New Roman", 12, "BIUS", 255, 9, true))",
                          R"(html put Text(0) = "Linha")",
                          R"(html put BoxProperties(0) = "overflow: hidden; display: flex; )"
                          R"(flex-direction: column; justify-content: flex-end;")"}});
    }
    {
        TextRecordSpec r = text(u"Caixa");
        r.alignment = 2;
        r.vAlign = 1;
        r.borderSides = 5; // top and right
        r.borderWidth = 2;
        r.borderStyle = 4; // dash-dot
        r.borderColor = 0xFF0000;
        r.backColor = 0x00FF00;
        cases.push_back({"border and background",
                         r,
                         {"html call AddBox(48, 48, 96, 19)",
                          R"(html call SetFont(0, "Arial", 10, "", 0, 6, false))",
                          R"(html put Text(0) = "Caixa")",
                          R"(html put BoxProperties(0) = "white-space: nowrap; overflow: hidden; )"
                          R"(display: flex; flex-direction: column; justify-content: center;")",
                          R"(html call SetBox(0, 5, 16711680, 4, 2, 65280, ""))"}});
    }
    {
        TextRecordSpec r = text(u"Fundo");
        r.backColor = 0x123456;
        cases.push_back({"background only",
                         r,
                         {"html call AddBox(48, 48, 96, 19)",
                          R"(html call SetFont(0, "Arial", 10, "", 0, 0, false))",
                          R"(html put Text(0) = "Fundo")",
                          R"(html put BoxProperties(0) = "white-space: nowrap; overflow: hidden;")",
                          R"(html call SetBox(0, 0, 0, 0, 1, 1193046, ""))"}});
    }
    {
        TextRecordSpec r = text(u"Sem borda");
        r.borderSides = 15;
        r.borderWidth = 0; // no width draws no border
        r.fontIndex = 9;   // beyond the name table: no name, the object picks its default
        cases.push_back(
            {"border without width, unknown font",
             r,
             {"html call AddBox(48, 48, 96, 19)",
              R"(html call SetFont(0, "", 10, "", 0, 0, false))",
              R"(html put Text(0) = "Sem borda")",
              R"(html put BoxProperties(0) = "white-space: nowrap; overflow: hidden;")"}});
    }
    {
        TextRecordSpec r = text(u"Linha 1\r\nLinha 2");
        r.wordWrap = kTrue;
        cases.push_back(
            {"line breaks, wrapping",
             r,
             {"html call AddBox(48, 48, 96, 19)",
              R"(html call SetFont(0, "Arial", 10, "", 0, 0, true))",
              "html put Text(0) = \"Linha 1\r", "Linha 2\"", // the log's lines
              R"(html put BoxProperties(0) = "white-space: pre-wrap; overflow: hidden;")"}});
        r.wordWrap = 0;
        cases.push_back({"line breaks on lines of their own",
                         r,
                         {"html call AddBox(48, 48, 96, 19)",
                          R"(html call SetFont(0, "Arial", 10, "", 0, 0, false))",
                          "html put Text(0) = \"Linha 1\r", "Linha 2\"", // the log's lines
                          R"(html put BoxProperties(0) = "white-space: pre; overflow: hidden;")"}});
    }
    {
        // Turned: the block before turning is the box on its side, its top border on the page's
        // left; the text ends at the top (right in the block) and starts at the left edge.
        TextRecordSpec r = text(u"Vertical");
        r.angle = 90;
        r.borderSides = 2;
        r.height = 1440;
        cases.push_back(
            {"turned by 90 degrees",
             r,
             {"html call AddBox(48, 48, 96, 96)",
              R"(html call SetFont(0, "Arial", 10, "", 0, 0, false))",
              R"(html put Text(0) = "Vertical")",
              R"(html put BoxProperties(0) = "white-space: nowrap; overflow: hidden; width: )"
              R"(96px; height: 95px; display: flex; flex-direction: column; justify-content: )"
              R"(flex-start; text-align: right; transform-origin: 0px 0px; transform: )"
              R"(translate(0px, 96px) rotate(-90deg);")",
              R"(html call SetBox(0, 1, 0, 0, 1, 16777215, ""))"}});
    }
    {
        TextRecordSpec r = text(u"Oculto");
        r.visible = 0;
        cases.push_back({"invisible", r, {}});
    }
    for (const Case& c : cases) {
        EXPECT_EQ(boxCallsOf(c.record), c.html) << c.name;
    }

    // The spreadsheet object's SetFont takes the angle as well; a cell breaks its lines at line
    // feeds, and only when it wraps.
    TextRecordSpec turned = text(u"Vertical");
    turned.angle = 90;
    EXPECT_EQ(boxCallsOf(turned, "out.xlsx"),
              (Lines{"xls call AddBox(48, 48, 96, 19)",
                     R"(xls call SetFont(0, "Arial", 10, "", 0, 0, false, 90))",
                     R"(xls put Text(0) = "Vertical")"}));
    EXPECT_EQ(boxCallsOf(text(u"Um\r\nDois\rTr\u00EAs\nQuatro"), "out.xlsx"),
              (Lines{"xls call AddBox(48, 48, 96, 19)",
                     R"(xls call SetFont(0, "Arial", 10, "", 0, 0, true, 0))",
                     "xls put Text(0) = \"Um", "Dois", "Tr\xC3\xAAs", "Quatro\""}));
}

LineRecordSpec line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    LineRecordSpec record;
    record.x1 = x1;
    record.y1 = y1;
    record.x2 = x2;
    record.y2 = y2;
    return record;
}

ShapeRecordSpec shape(std::uint8_t kind, std::uint8_t fillStyle) {
    ShapeRecordSpec record;
    record.left = 1440;
    record.top = 1440;
    record.width = 1440;
    record.height = 720;
    record.shape = kind;
    record.fillStyle = fillStyle;
    record.fillColor = 0x0000FF;
    record.foreColor = 0x00FF00;
    return record;
}

TEST_F(RecordedCallsTest, LinesAndShapesBecomeBoxesWithBordersOrAreLeftOutAndCounted) {
    struct Case {
        const char* name;
        engine::PageItem record;
        Lines html;
        ExportCounts left; // only the left-out counts are compared
    };
    std::vector<Case> cases;
    {
        LineRecordSpec r = line(2880, 1440, 0, 1440); // drawn right to left
        r.drawWidth = 2;
        r.drawStyle = 1;
        r.foreColor = 0xFF;
        cases.push_back({"horizontal line: a top border as thick as the pen",
                         r,
                         {"html call AddBox(48, 143, 192, 2)", R"(html put Text(0) = "")",
                          R"(html call SetBox(0, 1, 255, 1, 2, 16777215, ""))"},
                         {}});
    }
    {
        LineRecordSpec r = line(1440, 0, 1440, 1440);
        r.drawStyle = 3; // dash-dot: the boxes' dash-dot-dot
        cases.push_back({"vertical line: a left border",
                         r,
                         {"html call AddBox(144, 48, 1, 96)", R"(html put Text(0) = "")",
                          R"(html call SetBox(0, 2, 0, 4, 1, 16777215, ""))"},
                         {}});
    }
    cases.push_back({"slanted line", line(0, 0, 1440, 720), {}, {0, 0, 1, 0, 0}});
    {
        LineRecordSpec r = line(0, 0, 1440, 0);
        r.drawStyle = 5; // the invisible pen draws nothing
        cases.push_back({"invisible pen", r, {}, {}});
    }
    {
        LineRecordSpec r = line(0, 0, 1440, 0);
        r.visible = 0;
        cases.push_back({"invisible line", r, {}, {}});
    }
    cases.push_back({"solid rectangle: background and outline",
                     shape(0, 0),
                     {"html call AddBox(144, 144, 96, 48)", R"(html put Text(0) = "")",
                      R"(html call SetBox(0, 15, 65280, 0, 1, 255, ""))"},
                     {}});
    {
        ShapeRecordSpec r = shape(4, 1); // rounded, transparent: the outline alone
        r.drawStyle = 2;
        r.drawWidth = 3;
        cases.push_back({"transparent rounded rectangle",
                         r,
                         {"html call AddBox(144, 144, 96, 48)", R"(html put Text(0) = "")",
                          R"(html call SetBox(0, 15, 65280, 2, 3, 16777215, ""))"},
                         {}});
    }
    {
        ShapeRecordSpec r = shape(1, 0); // a square centred in its 1440 x 720 box
        r.drawStyle = 5;
        cases.push_back({"solid square without outline",
                         r,
                         {"html call AddBox(168, 144, 48, 48)", R"(html put Text(0) = "")",
                          R"(html call SetBox(0, 0, 0, 0, 1, 255, ""))"},
                         {}});
    }
    cases.push_back({"oval", shape(2, 0), {}, {0, 0, 0, 1, 0}});
    cases.push_back({"hatched rectangle: the outline without its fill",
                     shape(0, 4),
                     {"html call AddBox(144, 144, 96, 48)", R"(html put Text(0) = "")",
                      R"(html call SetBox(0, 15, 65280, 0, 1, 16777215, ""))"},
                     {0, 0, 0, 0, 1}});
    {
        ShapeRecordSpec r = shape(0, 7);
        r.drawStyle = 5;
        cases.push_back({"hatched rectangle without outline", r, {}, {0, 0, 0, 0, 1}});
    }
    cases.push_back({"hatched circle", shape(3, 2), {}, {0, 0, 0, 1, 0}});
    {
        ShapeRecordSpec r = shape(0, 1);
        r.drawWidth = 0;
        cases.push_back({"transparent rectangle without outline", r, {}, {}});
    }
    cases.push_back({"unknown shape kind", shape(6, 0), {}, {}});

    // What has no box is left out and counted when there is no drawing.
    m_request.drawings = false;
    for (const Case& c : cases) {
        ExportCounts counts;
        EXPECT_EQ(boxCallsOf(c.record, "out.html", &counts), c.html) << c.name;
        EXPECT_EQ(counts.leftOutLines, c.left.leftOutLines) << c.name;
        EXPECT_EQ(counts.leftOutShapes, c.left.leftOutShapes) << c.name;
        EXPECT_EQ(counts.leftOutFills, c.left.leftOutFills) << c.name;
    }

    // Boxes without a text record stay out of the HTML object's layers, not of the worksheet.
    EXPECT_EQ(boxCallsOf(shape(0, 0), "out.xlsx"),
              (Lines{"xls call AddBox(144, 144, 96, 48)",
                     R"(xls call SetBox(0, 15, 65280, 0, 1, 255, ""))"}));
}

TEST_F(RecordedCallsTest, BoxesOfExtremeRecordsStayWithinTheObjectsIntegers) {
    // A far edge before the near one gives an empty box.
    TextRecordSpec backwards = text(u"x");
    backwards.width = -1440;
    EXPECT_EQ(boxCallsOf(backwards).front(), "html call AddBox(48, 48, 0, 19)");

    // Positions beyond 32 bits of pixels are clamped, also where the pen's half is taken off.
    engine::ReportFileWriter report = onePage({line(0, 0, 1440, 0)});
    report.header.marginTop = -1e11;
    std::get<LineRecordSpec>(report.pages[0].items[0]).drawWidth = 4;
    function<void()>("RecordingExportReset")();
    exportTo(save(report), "out.html");
    EXPECT_EQ(boxCalls().front(), "html call AddBox(48, -2147483648, 96, 4)");
}

// A GIF of one white pixel.
const std::string kOnePixelGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                               "!\xf9\x04\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01"
                               "\x00\x00\x02\x02D\x01\x00;",
                               43);

TEST_F(RecordedCallsTest, PicturesAreWrittenBesideTheOutputBitmapsThroughBmpToJpg) {
    ImageRecordSpec bitmap;
    bitmap.data = testsupport::filledImageBytes(4, 3, Qt::red, "BMP");
    ImageRecordSpec gif;
    gif.left = 1440;
    gif.data = kOnePixelGif;
    ImageRecordSpec broken; // its bytes lie beyond the end of the file
    broken.data = kOnePixelGif;
    broken.dataPos = 1 << 30;
    ImageRecordSpec brokenMetafile; // the viewer draws nothing for it either
    brokenMetafile.data = std::string("\xD7\xCD\xC6\x9A", 4) + std::string(40, '\0');
    ImageRecordSpec metafile; // red over its left half
    metafile.left = 2880;
    testsupport::EnhancedMetafile redHalf(20, 10);
    redHalf.pen(0, 0, true).brush(0x0000FF).rectangle(0, 0, 10, 10);
    metafile.data = redHalf.bytes();
    const auto path = save(onePage({bitmap, gif, broken, brokenMetafile, metafile}));
    EXPECT_EQ(exportTo(path, "my report.html").leftOutPictures, 2);

    Lines calls;
    for (const std::string& line : log()) {
        if (line.find("AddBox") != std::string::npos || line.find("Image") != std::string::npos ||
            line.find("BmpToJpg") != std::string::npos) {
            calls.push_back(line);
        }
    }
    ASSERT_EQ(calls.size(), 7u) << testing::PrintToString(calls);
    // The bitmap is converted inside the private folder that becomes "my report_files".
    std::smatch match;
    ASSERT_TRUE(std::regex_match(
        calls[0], match,
        std::regex(R"re(html call BmpToJpg\("(.*)/img1\.bmp", "(.*)/img1\.jpg", 90\))re")))
        << calls[0];
    EXPECT_EQ(match[1], match[2]);
    EXPECT_TRUE(match[1].str().starts_with((m_dir / ".my report_files.").string())) << match[1];
    EXPECT_EQ(calls[1], "html call AddBox(48, 48, 96, 96)");
    EXPECT_EQ(calls[2], R"(html put Image(0) = "my%20report_files/img1.jpg")");
    EXPECT_EQ(calls[3], "html call AddBox(144, 48, 96, 96)");
    EXPECT_EQ(calls[4], R"(html put Image(1) = "my%20report_files/img2.gif")");

    EXPECT_EQ(testsupport::readFile(m_dir / "my report_files" / "img2.gif"), gif.data);
    // The metafile becomes a PNG file of the picture the viewer draws.
    EXPECT_EQ(calls[5], "html call AddBox(240, 48, 96, 96)");
    EXPECT_EQ(calls[6], R"(html put Image(2) = "my%20report_files/img3.png")");
    const QImage png(QString::fromStdString((m_dir / "my report_files" / "img3.png").string()));
    ASSERT_EQ(png.size(), QSize(80, 40)); // four times its size on the screen
    EXPECT_EQ(png.pixel(8, 20), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(png.pixel(70, 20)), 0);
    // BmpToJpg answered true: the bitmap is gone, and no private folder is left.
    EXPECT_FALSE(std::filesystem::exists(m_dir / "my report_files" / "img1.bmp"));
    for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".my report_files"))
            << entry.path();
    }
}

} // namespace
} // namespace qof::reportexport

namespace qof::reportexport {
namespace {

// Pages 5 to 7, each holding the text "Page N".
engine::ReportFileWriter threePages() {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    report.header.startPage = 5;
    for (int n = 5; n <= 7; ++n) {
        engine::TextRecordSpec record;
        record.text = u"Page " + qof::text::utf8ToUtf16(std::to_string(n));
        report.addPage().items.push_back(record);
    }
    return report;
}

// `properties`: what an HTML box is given beyond its font and text.
Lines pageCalls(const std::string& object, int n, const std::string& properties = "") {
    Lines calls{object + " call AddBox(48, 48, 96, 19)",
                object + R"( call SetFont(0, "Arial", 10, "", 0, 0, false)" +
                    (object == "xls" ? std::string(", 0)") : std::string(")")),
                object + R"( put Text(0) = "Page )" + std::to_string(n) + '"'};
    if (!properties.empty()) {
        calls.push_back(object + " put BoxProperties(0) = \"" + properties + '"');
    }
    return calls;
}

Lines joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

TEST_F(RecordedCallsTest, PagesOfARangeGoIntoOneDocumentInPageOrder) {
    const auto path = save(threePages(), "pages.qof");
    std::vector<std::pair<int, int>> progress;
    m_request.progress = [&](std::int32_t done, std::int32_t total) {
        progress.emplace_back(done, total);
    };
    exportTo(path, "pages.html", HtmlLayout::Layer, 6, 7);
    const Lines head{R"(html put Title() = "pages.qof")",
                     R"(html call SetBody("style="margin: 0px;""))",
                     R"(html put DocType() = "HTML 4.01 Transitional")"};
    // Each layer block is the size of the A4 paper (11906 x 16838 twips); a page break follows
    // every page but the last.
    EXPECT_EQ(log(),
              joined({head,
                      pageCalls("html", 6, "white-space: nowrap; overflow: hidden;"),
                      {R"(html call InsertLayer("width: 794px; height: 1123px;", "break"))",
                       "html call Clear()"},
                      pageCalls("html", 7, "white-space: nowrap; overflow: hidden;"),
                      {R"(html call InsertLayer("width: 794px; height: 1123px;", "nobreak"))",
                       "html call Clear()", "html get Html"}}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_EQ(testsupport::readFile(m_dir / "pages.html"), "<html>recorded: \xE9 \x80</html>");

    function<void()>("RecordingExportReset")();
    exportTo(path, "pages.html", HtmlLayout::Table, 7, 7);
    EXPECT_EQ(log(), joined({head,
                             pageCalls("html", 7, "white-space: nowrap;"),
                             {R"(html call InsertTable("border="0" cellpadding="0" )"
                              R"(cellspacing="0" class="nobreak""))",
                              "html call Clear()", "html get Html"}}));
}

TEST_F(RecordedCallsTest, AWorkbookGetsOneSheetPerPageNamedAfterTheReport) {
    const auto path = save(threePages(), "pages.qof");
    exportTo(path, "book.ods");
    Lines calls = log();
    ASSERT_FALSE(calls.empty());
    // The host saves into a private folder beside the output, with the output's extension.
    std::smatch match;
    ASSERT_TRUE(std::regex_match(calls.back(), match,
                                 std::regex(R"re(xls call SaveToFile\("(.*)", ""\))re")))
        << calls.back();
    const std::filesystem::path temporary = match[1].str();
    EXPECT_EQ(temporary.parent_path().parent_path(), m_dir);
    EXPECT_EQ(temporary.parent_path().filename().string().rfind(".book.ods.", 0), 0u);
    EXPECT_EQ(temporary.filename(), "out.ods");
    calls.pop_back();
    // Each sheet prints on one sheet of the report's paper, the cells from its corner.
    const std::string setup = "fitpage paper=9 orientation=1 margins=0,0,0,0";
    const auto insert = [&](int n) {
        return R"(xls call InsertSheet("pages", )" + std::to_string(n) + ", \"" + setup + "\")";
    };
    EXPECT_EQ(calls, joined({{"xls put App() = [object]"},
                             pageCalls("xls", 5),
                             {insert(5), "xls call Clear()"},
                             pageCalls("xls", 6),
                             {insert(6), "xls call Clear()"},
                             pageCalls("xls", 7),
                             {insert(7), "xls call Clear()"}}));
    // What the host saved is renamed into place.
    EXPECT_EQ(testsupport::readFile(m_dir / "book.ods"), "workbook");
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // A paper of the report's own size has no code to give; landscape stays.
    engine::ReportFileWriter own = threePages();
    own.header.paperSize = 256;
    own.header.orientation = 2;
    function<void()>("RecordingExportReset")();
    exportTo(save(own, "own.qof"), "own.xlsx", HtmlLayout::Layer, 5, 5);
    const Lines ownCalls = log();
    EXPECT_NE(
        std::find(ownCalls.begin(), ownCalls.end(),
                  R"(xls call InsertSheet("own", 5, "fitpage orientation=2 margins=0,0,0,0"))"),
        ownCalls.end());
}

} // namespace
} // namespace qof::reportexport
