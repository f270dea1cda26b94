// `qof export` read back by independent programs: the layer page laid out by headless Chromium,
// whose texts must stand within one pixel of their report positions (twips / 15), and the
// workbook opened by openpyxl and by LibreOffice, one sheet per page with the texts in cells.
#include "platform/testsupport/ImageBytes.h"
#include "platform/testsupport/RunProgram.h"
#include "platform/text/Windows1252.h"
#include "qofview/reportexport/tests/ExportFixture.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace qof::reportexport {
namespace {

namespace fs = std::filesystem;
using testsupport::runProgram;

class ExportIntegrationTest : public ExportTest {
protected:
    // `qof export` as a user runs it: the servers beside it, an empty registry.
    testsupport::ProgramResult qof(std::vector<std::string> args) {
        args.insert(args.begin(), QOF_PROGRAM_DIR "/qof");
        return runProgram(args);
    }
};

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

    std::vector<std::string> chromium{"chromium",
                                      "--headless",
                                      "--disable-gpu",
                                      "--no-first-run",
                                      "--disable-background-networking",
                                      "--disable-component-update",
                                      "--disable-sync",
                                      "--user-data-dir=" + (m_dir / "chromium").string()};
    if (geteuid() == 0) {
        chromium.push_back("--no-sandbox"); // Chromium refuses its sandbox to root
    }
    chromium.push_back("--dump-dom");
    chromium.push_back("file://" + (m_dir / "probe.html").string());
    const auto dump = runProgram(chromium);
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

} // namespace
} // namespace qof::reportexport
