// `qof export` read back by independent programs: the layer page laid out by headless Chromium,
// whose texts must stand within one pixel of their report positions (twips / 15) and whose
// screenshot must show the ink of `qof render`'s picture of the page, and the workbook opened by
// openpyxl and by LibreOffice, one sheet per page with the texts in cells.
#include "platform/text/Windows1252.h"
#include "qofview/reportexport/tests/ExportFixture.h"
#include "qofview/reportexport/tests/RealReports.h"
#include "testsupport/ImageBytes.h"
#include "testsupport/RunProgram.h"

#include <QImage>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <sstream>
#include <tuple>
#include <unistd.h>

namespace qof::reportexport {
namespace {

namespace fs = std::filesystem;
using testsupport::runProgram;

std::vector<std::string> chromium(const fs::path& profile) {
    std::vector<std::string> command{"chromium",
                                     "--headless",
                                     "--disable-gpu",
                                     "--no-first-run",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--user-data-dir=" + profile.string()};
    if (geteuid() == 0) {
        command.push_back("--no-sandbox"); // Chromium refuses its sandbox to root
    }
    return command;
}

// Pixels darker than a light grey in some channel: text, rules, outlines, dark fills.
std::vector<char> inkOf(const QImage& image) {
    std::vector<char> ink(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ink[std::size_t(y) * std::size_t(image.width()) + std::size_t(x)] =
                std::min({qRed(p), qGreen(p), qBlue(p)}) < 170;
        }
    }
    return ink;
}

// `ink` spread by `slack` pixels across and down: what lies within that distance of ink.
std::vector<char> spreadInk(const std::vector<char>& ink, int width, int height, int slack) {
    std::vector<char> across(ink.size()), spread(ink.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            char any = 0;
            for (int d = -slack; d <= slack && !any; ++d) {
                const int xx = x + d;
                any = xx >= 0 && xx < width && ink[std::size_t(y * width + xx)];
            }
            across[std::size_t(y * width + x)] = any;
        }
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            char any = 0;
            for (int d = -slack; d <= slack && !any; ++d) {
                const int yy = y + d;
                any = yy >= 0 && yy < height && across[std::size_t(yy * width + x)];
            }
            spread[std::size_t(y * width + x)] = any;
        }
    }
    return spread;
}

// How much ink of `a` lies in the rectangle, and how much of it is found in `near` (ink of
// the other picture, spread).
struct InkCount {
    std::size_t ink = 0, found = 0;
    double share() const { return ink == 0 ? 1.0 : double(found) / double(ink); }
};

InkCount countInk(const std::vector<char>& a, const std::vector<char>& near, int width, int x0,
                  int y0, int x1, int y1) {
    InkCount count;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::size_t i = std::size_t(y * width + x);
            count.ink += a[i] != 0;
            count.found += a[i] != 0 && near[i] != 0;
        }
    }
    return count;
}

class ExportIntegrationTest : public ExportTest {
protected:
    // `qof export` as a user runs it: the servers beside it, an empty registry.
    testsupport::ProgramResult qof(std::vector<std::string> args) {
        args.insert(args.begin(), QOF_PROGRAM_DIR "/qof");
        return runProgram(args);
    }

    // Exports `report` to HTML and compares each page of Chromium's screenshot with `qof
    // render` of the page at 100 %: the share of the render's ink found in the screenshot and
    // of the screenshot's ink found in the render, 2 pixels apart at most, over the page and
    // over each of its parts (squares of 128 pixels with some ink).
    void expectPagesMatchTheirRenders(const engine::ReportFileWriter& report,
                                      const std::string& name,
                                      const std::vector<std::string>& options = {}) {
        const fs::path path = save(report, name + ".qof");
        const fs::path html = m_dir / (name + ".html");
        std::vector<std::string> args{"export", path.string(), "-o", html.string()};
        args.insert(args.end(), options.begin(), options.end());
        const auto run = qof(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const int width = int(std::lround(report.header.paperWidth / 15));
        const int height = int(std::lround(report.header.paperHeight / 15));
        const int pages = int(report.pages.size());
        std::vector<std::string> shoot = chromium(m_dir / "chromium");
        const fs::path shot = m_dir / (name + "-shot.png");
        shoot.insert(shoot.end(), {"--hide-scrollbars", "--force-device-scale-factor=1",
                                   "--window-size=" + std::to_string(width) + "," +
                                       std::to_string(height * pages),
                                   "--screenshot=" + shot.string(), "file://" + html.string()});
        const auto taken = runProgram(shoot);
        ASSERT_EQ(taken.status, 0) << taken.err;
        const QImage screen(QString::fromStdString(shot.string()));
        ASSERT_EQ(screen.size(), QSize(width, height * pages));
        for (int p = 0; p < pages; ++p) {
            const fs::path png = m_dir / (name + "-" + std::to_string(p + 1) + ".png");
            const auto render = qof({"render", path.string(), "-o", png.string(), "--page",
                                     std::to_string(report.header.startPage + p)});
            ASSERT_EQ(render.status, 0) << render.err;
            const QImage drawn(QString::fromStdString(png.string()));
            ASSERT_EQ(drawn.size(), QSize(width, height));
            const std::vector<char> viewer = inkOf(drawn);
            const std::vector<char> browser = inkOf(screen.copy(0, p * height, width, height));
            const std::vector<char> nearViewer = spreadInk(viewer, width, height, 2);
            const std::vector<char> nearBrowser = spreadInk(browser, width, height, 2);
            const double rendered =
                countInk(viewer, nearBrowser, width, 0, 0, width, height).share();
            const double shown = countInk(browser, nearViewer, width, 0, 0, width, height).share();
            EXPECT_GE(rendered, 0.95) << name << " page " << p + 1;
            EXPECT_GE(shown, 0.95) << name << " page " << p + 1;
            double worstPart = 1;
            constexpr int kPart = 128;
            for (int y = 0; y < height; y += kPart) {
                for (int x = 0; x < width; x += kPart) {
                    const int x1 = std::min(width, x + kPart), y1 = std::min(height, y + kPart);
                    const InkCount a = countInk(viewer, nearBrowser, width, x, y, x1, y1);
                    const InkCount b = countInk(browser, nearViewer, width, x, y, x1, y1);
                    if (a.ink >= 100) {
                        worstPart = std::min({worstPart, a.share(), b.share()});
                        EXPECT_GE(a.share(), 0.8)
                            << name << " page " << p + 1 << " at " << x << "," << y;
                        EXPECT_GE(b.share(), 0.8)
                            << name << " page " << p + 1 << " at " << x << "," << y;
                    }
                }
            }
            std::printf("%s page %d: %.3f of the render's ink shown, %.3f of the page's ink "
                        "rendered, %.3f in the worst part\n",
                        name.c_str(), p + 1, rendered, shown, worstPart);
        }
    }
};

TEST_F(ExportIntegrationTest, EveryHtmlPageShowsTheInkOfItsRender) {
    expectPagesMatchTheirRenders(reports::threeInvoicePages(), "invoice");
    expectPagesMatchTheirRenders(reports::unicodeLetter(), "letter");
    expectPagesMatchTheirRenders(reports::salesReport(), "sales");
    expectPagesMatchTheirRenders(reports::invoice(), "invoice-table", {"--layout", "table"});
}

TEST_F(ExportIntegrationTest, ChromiumPlacesTheTextsOfALayerPageWhereTheReportHasThem) {
    // Positions that fall between pixels, fonts and borders of every kind.
    engine::ReportFileWriter report;
    report.setFonts({"Arial", "Times New Roman", "Courier New"});
    report.header.marginLeft = 1000;
    report.header.marginTop = 505;
    std::vector<engine::TextRecordSpec> texts{text(u"first", 0, 0), text(u"second", 1234, 567),
                                              text(u"third", 5000, 7777),
                                              text(u"fourth", 10, 15000), text(u"fifth", 8000, 20)};
    texts[1].fontIndex = 2;
    texts[1].fontSize = 20;
    texts[1].borderSides = 15;
    texts[1].borderWidth = 3;
    texts[2].fontIndex = 3;
    texts[2].alignment = 2;
    texts[2].vAlign = 1;
    texts[2].backColor = 0xCCEEFF;
    texts[4].wordWrap = engine::kTrue;
    texts[4].width = 400;
    texts[4].height = 900;
    auto& page = report.addPage();
    for (const auto& t : texts) {
        page.items.push_back(t);
    }
    report.addPage().items.push_back(text(u"other page", 0, 0));
    const fs::path path = save(report);
    const auto run =
        qof({"export", path.string(), "-o", (m_dir / "page.html").string(), "--pages", "1-1"});
    ASSERT_EQ(run.status, 0) << run.err;

    // The document with a script that lists every box's text and its position in the block.
    std::string html = testsupport::readFile(m_dir / "page.html");
    const auto end = html.rfind("</body>");
    ASSERT_NE(end, std::string::npos);
    html.insert(end, "<script>\n"
                     "const block = document.querySelector('body > div').getBoundingClientRect();\n"
                     "const lines = [];\n"
                     "for (const d of document.querySelectorAll('body > div > div')) {\n"
                     "  const r = d.getBoundingClientRect();\n"
                     "  lines.push(d.textContent + '|' + (r.left - block.left) + '|' +\n"
                     "             (r.top - block.top));\n"
                     "}\n"
                     "const pre = document.createElement('pre');\n"
                     "pre.id = 'positions';\n"
                     "pre.textContent = lines.join(';');\n"
                     "document.body.appendChild(pre);\n"
                     "</script>\n");
    std::ofstream(m_dir / "probe.html", std::ios::binary) << html;

    std::vector<std::string> browser = chromium(m_dir / "chromium");
    browser.push_back("--dump-dom");
    browser.push_back("file://" + (m_dir / "probe.html").string());
    const auto dump = runProgram(browser);
    ASSERT_EQ(dump.status, 0) << dump.err;
    const std::string open = "<pre id=\"positions\">";
    const auto from = dump.out.find(open);
    ASSERT_NE(from, std::string::npos) << dump.out;
    const std::string list =
        dump.out.substr(from + open.size(), dump.out.find("</pre>", from) - from - open.size());

    std::map<std::string, std::pair<double, double>> placed;
    std::size_t start = 0;
    while (start < list.size()) {
        const auto stop = std::min(list.find(';', start), list.size());
        const std::string entry = list.substr(start, stop - start);
        const auto a = entry.find('|');
        const auto b = entry.find('|', a + 1);
        placed[entry.substr(0, a)] = {std::stod(entry.substr(a + 1, b - a - 1)),
                                      std::stod(entry.substr(b + 1))};
        start = stop + 1;
    }
    ASSERT_EQ(placed.size(), texts.size()) << list;
    for (const auto& t : texts) {
        const std::string name = qof::text::utf16ToUtf8(t.text);
        ASSERT_TRUE(placed.count(name)) << name << " in " << list;
        EXPECT_LE(std::abs(placed[name].first - (1000 + t.left) / 15.0), 1.0) << name;
        EXPECT_LE(std::abs(placed[name].second - (505 + t.top) / 15.0), 1.0) << name;
    }
}

TEST_F(ExportIntegrationTest, AWorkbookOpensInOpenpyxlAndLibreOfficeWithOneSheetPerPage) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    report.header.startPage = 3;
    report.addPage().items = {text(u"Alpha", 0, 0), text(u"Ação", 2000, 1000)};
    // A bitmap, which reaches the workbook as the JPEG that BmpToJpg makes of it.
    engine::ImageRecordSpec picture;
    picture.top = 2000;
    picture.data = testsupport::filledImageBytes(6, 4, Qt::green, "BMP");
    report.addPage().items = {text(u"Beta", 0, 0), picture};
    const fs::path path = save(report);
    const fs::path book = m_dir / "book.xlsx";
    const auto run = qof({"export", path.string(), "-o", book.string()});
    ASSERT_EQ(run.status, 0) << run.err;

    // Each sheet's name, then the texts of its cells in row order.
    const auto read =
        runProgram({"/usr/bin/python3", "-c",
                    "import sys, openpyxl\n"
                    "wb = openpyxl.load_workbook(sys.argv[1])\n"
                    "for ws in wb:\n"
                    "    print(ws.title + ':' + ','.join(str(c.value) for row in ws.iter_rows()\n"
                    "                                    for c in row if c.value is not None))\n"
                    "import zipfile\n"
                    "print([n for n in zipfile.ZipFile(sys.argv[1]).namelist()\n"
                    "       if n.startswith('xl/media/')])\n",
                    book.string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out,
              "report 3:Alpha,A\xC3\xA7\xC3\xA3o\nreport 4:Beta\n['xl/media/image1.jpeg']\n");
    // The workbook holds its pictures: no folder is left beside it.
    EXPECT_FALSE(fs::exists(m_dir / "book_files"));

    // LibreOffice writes one CSV file a sheet.
    const auto convert =
        runProgram({"soffice", "--headless",
                    "-env:UserInstallation=file://" + (m_dir / "lo").string(), "--convert-to",
                    "csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,"
                    "false,-1",
                    "--outdir", (m_dir / "csv").string(), book.string()});
    ASSERT_EQ(convert.status, 0) << convert.err;
    const std::string first = testsupport::readFile(m_dir / "csv" / "book-report 3.csv");
    EXPECT_NE(first.find("Alpha"), std::string::npos) << first;
    EXPECT_NE(first.find("A\xC3\xA7\xC3\xA3o"), std::string::npos) << first;
    EXPECT_NE(testsupport::readFile(m_dir / "csv" / "book-report 4.csv").find("Beta"),
              std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "csv" / "book-report 5.csv"));
}

// A picture stored once and shown by five records on two pages (as a report engine stores a
// logo), beside one record of bytes that are no picture: the HTML folder holds one file and the
// workbook one media part, which every use refers to; the bad record is left out and counted.
TEST_F(ExportIntegrationTest, APictureSharedByManyRecordsIsWrittenOnce) {
    const std::string logo = testsupport::filledImageBytes(40, 30, Qt::red, "JPEG");
    const auto record = [](std::int32_t top, const std::string& data) {
        engine::ImageRecordSpec r;
        r.top = top;
        r.data = data;
        return r;
    };
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    report.addPage().items = {record(0, logo), record(1500, ""), record(3000, ""),
                              record(4500, "no picture")};
    report.addPage().items = {record(0, ""), record(1500, "")};
    const std::string bytes = report.bytes();
    for (auto& page : report.pages) {
        for (auto& item : page.items) {
            auto& r = std::get<engine::ImageRecordSpec>(item);
            if (r.data.empty()) {
                r.dataPos = static_cast<std::int32_t>(bytes.find(logo) + 1);
                r.dataLength = static_cast<std::int32_t>(logo.size());
            }
        }
    }
    const fs::path path = save(report);

    const auto html = qof({"export", path.string(), "-o", (m_dir / "logo.html").string()});
    ASSERT_EQ(html.status, 0) << html.err;
    EXPECT_EQ(html.err, "qof: export: left out 1 unreadable picture\n");
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(m_dir / "logo_files")) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"img1.jpg"});
    const std::string document = testsupport::readFile(m_dir / "logo.html");
    std::size_t uses = 0;
    for (std::size_t at = 0;
         (at = document.find("src=\"logo_files/img1.jpg\"", at)) != std::string::npos; ++at) {
        ++uses;
    }
    EXPECT_EQ(uses, 5u) << document;

    const fs::path book = m_dir / "logo.xlsx";
    const auto xlsx = qof({"export", path.string(), "-o", book.string()});
    ASSERT_EQ(xlsx.status, 0) << xlsx.err;
    // The media parts, then each drawing's picture count and the media its relationships name.
    const auto read = runProgram(
        {"/usr/bin/python3", "-c",
         "import sys, zipfile, re\n"
         "z = zipfile.ZipFile(sys.argv[1])\n"
         "names = sorted(z.namelist())\n"
         "print([n for n in names if n.startswith('xl/media/')])\n"
         "for n in names:\n"
         "    if re.match(r'xl/drawings/drawing[0-9]+.xml$', n):\n"
         "        rels = z.read(n.replace('drawings/', 'drawings/_rels/') + '.rels').decode()\n"
         "        print(z.read(n).decode().count('<xdr:pic>'),\n"
         "              sorted(set(re.findall(r'Target=\"([^\"]+)\"', rels))))\n",
         book.string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "['xl/media/image1.jpeg']\n3 ['../media/image1.jpeg']\n"
                        "2 ['../media/image1.jpeg']\n");
    EXPECT_FALSE(fs::exists(m_dir / "logo_files.xlsx"));
}

} // namespace
} // namespace qof::reportexport

namespace qof::reportexport {
namespace {

// Each text cell of a workbook's first sheet as "REF|VALUE|SIDES|FILL" (line feeds shown as
// "/", sides among t l r b, the fill's ARGB when solid, "w" when the cell wraps, "rN" when its
// text is turned by N degrees), then the
// shapes with text of its drawing and its pictures.
const char* const kCellsScript = R"(
import sys, zipfile, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
for row in ws.iter_rows():
    for c in row:
        b = c.border
        sides = ''.join(k[0] for k in ('top', 'left', 'right', 'bottom')
                        if getattr(b, k) is not None and getattr(b, k).style)
        fill = c.fill.fgColor.rgb if c.fill.fill_type == 'solid' else ''
        if c.value is not None:
            wrap = ('w' if c.alignment.wrap_text else '') + (
                'r%d' % c.alignment.textRotation if c.alignment.textRotation else '')
            print('%s|%s|%s|%s%s' % (c.coordinate, str(c.value).replace('\n', '/'), sides,
                                     fill, wrap))
thin = [r for r, d in ws.row_dimensions.items() if d.height is not None and 0 < d.height <= 1.5]
print('thin rows: %d' % len(thin))
z = zipfile.ZipFile(sys.argv[1])
drawing = ''.join(z.read(n).decode() for n in z.namelist() if n.startswith('xl/drawings/drawing'))
print('text shapes: %d, pictures: %d' % (drawing.count('<xdr:txBody>'), drawing.count('<xdr:pic>')))
)";

class WorkbookOfRealReports : public ExportIntegrationTest {
protected:
    // value -> "SIDES|FILL" of its cell, and the summary lines.
    std::map<std::string, std::string> cellsOf(const engine::ReportFileWriter& report,
                                               const std::string& name,
                                               std::vector<std::string>& summary) {
        const fs::path path = save(report, name + ".qof");
        const fs::path book = m_dir / (name + ".xlsx");
        const auto run = qof({"export", path.string(), "-o", book.string()});
        EXPECT_EQ(run.status, 0) << run.err;
        const auto read = runProgram({"/usr/bin/python3", "-c", kCellsScript, book.string()});
        EXPECT_EQ(read.status, 0) << read.err;
        std::map<std::string, std::string> cells;
        std::istringstream lines(read.out);
        for (std::string line; std::getline(lines, line);) {
            const auto a = line.find('|');
            if (a == std::string::npos) {
                summary.push_back(line);
                continue;
            }
            const auto b = line.find('|', a + 1);
            cells[line.substr(a + 1, b - a - 1)] = line.substr(b + 1);
        }
        return cells;
    }
};

TEST_F(WorkbookOfRealReports, TableTextsAreInCellsRulesAreBordersStripesAreFills) {
    std::vector<std::string> summary;
    auto cells = cellsOf(reports::invoice(), "invoice", summary);
    // Every text in a cell: the drawing holds the oval, the hatch and the slanted rule, and the
    // picture beside it, but no text.
    EXPECT_EQ(summary, (std::vector<std::string>{"thin rows: 0", "text shapes: 0, pictures: 2"}));
    for (const char* text :
         {"Quorvane Comercial Ltda", "Entrega em 30 dias", "PAGO", "2a via - cliente",
          "Descri\xC3\xA7\xC3\xA3o", "Caixa organizadora", "Total geral: 170,40"}) {
        EXPECT_TRUE(cells.count(text)) << text;
    }
    // The frame's top and the header's cells; the row rules over each row; the frame's
    // outer sides and its bottom under the last row.
    EXPECT_EQ(cells["Item"], "tl|");
    EXPECT_EQ(cells["Descri\xC3\xA7\xC3\xA3o"], "t|");
    EXPECT_EQ(cells["Arruela lisa 8 mm"], "t|");
    EXPECT_EQ(cells["Total"], "tr|");
    EXPECT_EQ(cells["Caixa organizadora"], "tb|");
    EXPECT_EQ(cells["Entrega em 30 dias"], "|");
    EXPECT_EQ(cells["2a via - cliente"], "|r90");
    // The drawing lies over the cells: it is clear over the cells that hold texts (the remark
    // over the hatch, at pixels 355..501 x 105..131, but for two pixels along the edges) and shows
    // the hatch around them, its white gaps clear too.
    const auto png =
        runProgram({"unzip", "-p", (m_dir / "invoice.xlsx").string(), "xl/media/*.png"});
    ASSERT_EQ(png.status, 0) << png.err;
    QImage drawing;
    ASSERT_TRUE(drawing.loadFromData(reinterpret_cast<const uchar*>(png.out.data()),
                                     int(png.out.size()), "PNG"));
    int inText = 0, aroundText = 0, white = 0;
    for (int y = 96; y < 140; ++y) {
        for (int x = 350; x < 505; ++x) {
            const QRgb p = drawing.pixel(x, y);
            const bool text = x >= 357 && x < 499 && y >= 107 && y < 129;
            (text ? inText : aroundText) += qAlpha(p) != 0;
            white += p == 0xFFFFFFFFu;
        }
    }
    EXPECT_EQ(inText, 0);
    EXPECT_GT(aroundText, 300);
    EXPECT_EQ(white, 0);
    // The address keeps its three lines.
    EXPECT_EQ(cells["Cliente Exemplo S.A./Rua das Flores, 123 - Centro/01234-567 S\xC3\xA3o Paulo "
                    "SP"],
              "|w");

    summary.clear();
    cells = cellsOf(reports::salesReport(), "sales", summary);
    EXPECT_EQ(summary.back(), "text shapes: 0, pictures: 1");
    constexpr const char* stripe = "FFDAE6F2";
    EXPECT_EQ(cells["M\xC3\xAAs"], "|FF1F3A6B"); // the shaded header
    EXPECT_EQ(cells["Norte"], "l|FF1F3A6B");     // and the column rule on its left
    EXPECT_EQ(cells["Janeiro"], "t|");           // the rule under the header
    EXPECT_EQ(cells["Fevereiro"], std::string("|") + stripe);
    EXPECT_EQ(cells["1137"], std::string("l|") + stripe);
    EXPECT_EQ(cells["Mar\xC3\xA7o"], "|");
    EXPECT_EQ(cells["Dez"], "|"); // the chart's labels are cells too
    EXPECT_TRUE(cells.count("2968"));

    // A report with the Unicode flag keeps every character in its cells.
    summary.clear();
    cells = cellsOf(reports::unicodeLetter(), "letter", summary);
    EXPECT_TRUE(cells.count("Łódź 東京 Ελλάδα"));
    EXPECT_EQ(cells["Zoë Ångström, Straße 5"], "t|"); // under its rule
}

} // namespace
} // namespace qof::reportexport

namespace qof::reportexport {
namespace {

TEST_F(WorkbookOfRealReports, LibreOfficePrintsOneSheetOfPaperPerReportPage) {
    for (const auto& [name, report, pages] :
         {std::tuple{"invoice", reports::invoice(), 1},
          std::tuple{"sales", reports::salesReport(), 1},
          std::tuple{"three", reports::threeInvoicePages(), 3}}) {
        const fs::path path = save(report, std::string(name) + ".qof");
        const fs::path book = m_dir / (std::string(name) + ".xlsx");
        const auto run = qof({"export", path.string(), "-o", book.string()});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto convert = runProgram(
            {"soffice", "--headless", "-env:UserInstallation=file://" + (m_dir / "lo").string(),
             "--convert-to", "pdf", "--outdir", m_dir.string(), book.string()});
        ASSERT_EQ(convert.status, 0) << convert.err;
        const auto info = runProgram({"pdfinfo", (m_dir / (std::string(name) + ".pdf")).string()});
        ASSERT_EQ(info.status, 0) << info.err;
        // One page per report page, on the report's paper the way round it has it.
        std::smatch found;
        ASSERT_TRUE(std::regex_search(info.out, found, std::regex(R"(Pages:\s+(\d+))")))
            << info.out;
        EXPECT_EQ(std::stoi(found[1]), pages) << name;
        ASSERT_TRUE(
            std::regex_search(info.out, found, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+))")))
            << info.out;
        const double width = std::stod(found[1]), height = std::stod(found[2]);
        const bool landscape = report.header.orientation == 2;
        EXPECT_NEAR(landscape ? height : width, 595.3, 1) << name;
        EXPECT_NEAR(landscape ? width : height, 841.9, 1) << name;
    }
}

// A cell holds 32,767 characters: a longer report text keeps its first ones, and the cut is
// counted with what else was left out, instead of failing the workbook.
TEST_F(ExportIntegrationTest, ATextLongerThanACellHoldsIsCut) {
    std::u16string longText(40000, u'x');
    longText.replace(32766, 2, u"\U0001F600"); // a pair across the cut: both halves go
    std::u16string fits(32767, u'y');
    engine::ReportFileWriter report = onePage({text(longText, 0, 0), text(fits, 0, 1000)});
    report.header.unicodeText = -1;
    const fs::path path = save(report);
    const fs::path book = m_dir / "long.xlsx";
    const auto run = qof({"export", path.string(), "-o", book.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "qof: export: left out 1 end of a text over 32,767 characters\n");
    const auto read = runProgram(
        {"/usr/bin/python3", "-c",
         "import sys, openpyxl\n"
         "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
         "print(sorted((len(c.value), c.value[-1]) for row in ws.iter_rows() for c in row\n"
         "             if c.value is not None))\n",
         book.string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "[(32766, 'x'), (32767, 'y')]\n");
}

} // namespace
} // namespace qof::reportexport

namespace qof::reportexport {
namespace {

// Colours whose high byte is set (as some report writers leave it) are painted in their low 24
// bits: the workbook is written with those colours, for texts, borders, backgrounds, rules and
// fills, and the HTML page shows the colours of the render.
TEST_F(ExportIntegrationTest, ColoursWithAHighByteAreExportedAsThePageIsPainted) {
    constexpr std::int32_t kHigh = 0x19000000;
    engine::TextRecordSpec dark = reports::cell(u"Preto", 0, 0, 3000, 600);
    dark.foreColor = kHigh; // black
    engine::TextRecordSpec boxed = reports::cell(u"Azul", 0, 1200, 3000, 600);
    boxed.foreColor = kHigh | 0xFF0000;   // blue
    boxed.backColor = kHigh | 0x00FF00;   // green
    boxed.borderColor = kHigh | 0x0000FF; // red
    boxed.borderSides = 15;
    boxed.borderWidth = 1;
    engine::ReportFileWriter report =
        onePage({dark, boxed, reports::rule(0, 600, 3000, 600, kHigh | 0x800000),
                 reports::band(0, 3600, 3000, 600, kHigh | 0x00FFFF)});
    const fs::path path = save(report);

    const fs::path book = m_dir / "colours.xlsx";
    const auto xlsx = qof({"export", path.string(), "-o", book.string()});
    ASSERT_EQ(xlsx.status, 0) << xlsx.err;
    const auto read = runProgram(
        {"/usr/bin/python3", "-c",
         "import sys, openpyxl\n"
         "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
         "def rgb(c): return c.rgb[-6:] if c is not None and c.type == 'rgb' else None\n"
         "fonts, fills, borders = set(), set(), set()\n"
         "for row in ws.iter_rows():\n"
         "    for c in row:\n"
         "        if c.value is not None: fonts.add((c.value, rgb(c.font.color)))\n"
         "        if c.fill.fill_type == 'solid': fills.add(rgb(c.fill.fgColor))\n"
         "        for side in (c.border.top, c.border.left, c.border.right, c.border.bottom):\n"
         "            if side.style is not None: borders.add(rgb(side.color))\n"
         "print(sorted(fonts), sorted(fills), sorted(borders))\n",
         book.string()});
    ASSERT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(read.out, "[('Azul', '0000FF'), ('Preto', '000000')] ['00FF00', 'FFFF00'] "
                        "['000080', 'FF0000']\n");

    const fs::path html = m_dir / "colours.html";
    const auto page = qof({"export", path.string(), "-o", html.string()});
    ASSERT_EQ(page.status, 0) << page.err;
    const std::string document = testsupport::readFile(html);
    const fs::path png = m_dir / "colours.png";
    const auto render = qof({"render", path.string(), "-o", png.string()});
    ASSERT_EQ(render.status, 0) << render.err;
    const QImage drawn(QString::fromStdString(png.string()));
    // Inside the boxed text's background, and inside the band (48-pixel margins).
    EXPECT_EQ(drawn.pixel(240, 48 + 80 + 35) & 0xFFFFFF, 0x00FF00u);
    EXPECT_EQ(drawn.pixel(240, 48 + 240 + 20) & 0xFFFFFF, 0xFFFF00u);
    for (const char* css : {"color: #0000FF;", "color: #000000;", "background-color: #00FF00;",
                            "background-color: #FFFF00;", "#FF0000", "#000080"}) {
        EXPECT_NE(document.find(css), std::string::npos) << css << "\n" << document;
    }
}

} // namespace
} // namespace qof::reportexport
