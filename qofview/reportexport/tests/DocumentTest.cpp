// Documents written through the real export server, found beside the program (the registry is
// empty), and what `qof export` says and leaves behind when it cannot finish.
#include "qofview/reportexport/tests/ExportFixture.h"
#include "testsupport/ImageBytes.h"
#include "testsupport/RunProgram.h"

#include <QImage>
#include <algorithm>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qof::reportexport {
namespace {

namespace fs = std::filesystem;
using engine::kTrue;

class DocumentTest : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        m_request.serverDir = QOF_PROGRAM_DIR;
    }

    // Names of the entries of the scratch folder but the registry, sorted.
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            if (entry.path().filename() != "registry.json") {
                names.push_back(entry.path().filename().string());
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

// Page 1: a text, a picture, a filled rectangle and a rule; page 2: a bordered text.
engine::ReportFileWriter twoPages() {
    engine::ReportFileWriter report;
    report.setFonts({"Arial", "Courier New"});
    auto& first = report.addPage();
    first.items.push_back(text(u"Café", 0, 0));
    engine::ImageRecordSpec picture;
    picture.top = 720;
    picture.data = testsupport::filledImageBytes(8, 6, Qt::blue, "BMP");
    first.items.push_back(picture);
    engine::ShapeRecordSpec box;
    box.left = 2880;
    box.fillStyle = 0;
    box.fillColor = 0x0000FF; // red
    first.items.push_back(box);
    engine::LineRecordSpec rule;
    rule.y1 = rule.y2 = 3000;
    first.items.push_back(rule);
    engine::TextRecordSpec framed = text(u"Second", 1440, 1440);
    framed.fontIndex = 2;
    framed.borderSides = 15;
    framed.bold = kTrue;
    report.addPage().items.push_back(framed);
    return report;
}

TEST_F(DocumentTest, LayerDocumentHoldsEveryPageAtItsPlaceWithItsPictures) {
    const auto path = save(twoPages());
    exportTo(path, "report.html");
    const std::string html = testsupport::readFile(m_dir / "report.html");
    EXPECT_NE(html.find("<title>report.qof</title>"), std::string::npos);
    EXPECT_NE(html.find("<body style=\"margin: 0px;\">"), std::string::npos);
    // One block per page, the size of the paper, a page break after the first.
    const auto first = html.find("<div class=\"break\" style=\"position: relative;");
    const auto second = html.find("<div class=\"nobreak\" style=\"position: relative;");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_NE(html.find("width: 794px; height: 1123px;\">", first), std::string::npos);
    const auto at = [&](const std::string& piece) { return html.find(piece); };
    EXPECT_LT(at(">Caf&eacute;</div>"), second);
    EXPECT_NE(at("left: 48px; top: 48px; width: 96px; height: 19px; z-index: 0; white-space: "
                 "nowrap; overflow: hidden;\" class=\"cfn"),
              std::string::npos);
    EXPECT_NE(at("<img width=\"96\" height=\"96\" src=\"report_files/img1.jpg\">"),
              std::string::npos);
    // Boxes with borders keep to the record's rectangle: the borders are taken off the size.
    EXPECT_NE(at("left: 240px; top: 48px; width: 94px; height: 94px; z-index: 0; border-width: "
                 "1px 1px 1px 1px; border-color: #000000; border-style: solid; "
                 "background-color: #FF0000;"),
              std::string::npos);
    EXPECT_NE(at("left: 48px; top: 248px; width: 96px; height: 0px; z-index: 0; border-width: "
                 "1px 0px 0px 0px;"),
              std::string::npos);
    EXPECT_GT(at(">Second</div>"), second);
    // The bitmap went through BmpToJpg.
    EXPECT_TRUE(
        testsupport::readFile(m_dir / "report_files" / "img1.jpg").starts_with("\xFF\xD8\xFF"));
    EXPECT_EQ(entries(), (std::vector<std::string>{"report.html", "report.qof", "report_files"}));
}

TEST_F(DocumentTest, TableLayoutWritesOneTablePerPage) {
    const auto path = save(twoPages());
    exportTo(path, "report.html", HtmlLayout::Table);
    const std::string html = testsupport::readFile(m_dir / "report.html");
    const auto first = html.find("<table ");
    const auto last =
        html.find("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" class=\"nobreak\"");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(last, std::string::npos);
    EXPECT_LT(first, last);
    EXPECT_EQ(html.find("<table ", first + 1), last);
    EXPECT_LT(html.find(">Second<"), std::string::npos);
    EXPECT_GT(html.find(">Second<"), last);
}

TEST_F(DocumentTest, WhatHasNoBoxIsDrawnBeneathThePageOrLeftOutAndCounted) {
    engine::TextRecordSpec hidden = text(u"hidden", 0, 0);
    hidden.visible = 0;
    engine::LineRecordSpec slanted;
    slanted.y2 = 700;
    engine::ShapeRecordSpec oval;
    oval.shape = 2;
    const fs::path path = save(onePage({hidden, slanted, oval}));

    // The page's drawing: one picture from the paper's corner to where the painting ends (the
    // oval's lower right corner), the page's first layer.
    ExportCounts counts = exportTo(path, "drawn.html");
    EXPECT_EQ(counts.boxes, 1);
    EXPECT_EQ(counts.drawings, 1);
    EXPECT_EQ(counts.leftOutLines + counts.leftOutShapes, 0);
    std::string html = testsupport::readFile(m_dir / "drawn.html");
    EXPECT_NE(html.find("<div class=\"nobreak\" style=\"position: relative; display: block; left: "
                        "0px; top: 0px; width: 145px; height: 145px; width: 794px; height: "
                        "1123px;\">\r\n\t<div style=\"position: absolute; left: 0px; top: 0px; "
                        "width: 144px; height: 144px; z-index: 0;\"><img width=\"144\" "
                        "height=\"144\" src=\"drawn_files/img1.png\"></div>\r\n</div>"),
              std::string::npos)
        << html;
    const QImage drawing(QString::fromStdString((m_dir / "drawn_files" / "img1.png").string()));
    ASSERT_EQ(drawing.size(), QSize(144, 144));
    EXPECT_EQ(qAlpha(drawing.pixel(20, 120)), 0);  // transparent where nothing is drawn
    EXPECT_EQ(drawing.pixel(48, 48), 0xFF000000u); // the line's start at the margin corner
    // The oval's outline, 96 pixels across, crosses its middle column near the top, not within.
    int top = -1;
    for (int y = 46; y < 52 && top < 0; ++y) {
        top = drawing.pixel(96, y) == 0xFF000000u ? y : -1;
    }
    EXPECT_GE(top, 47);
    EXPECT_EQ(qAlpha(drawing.pixel(96, 96)), 0);

    // Without drawings nothing is written for them.
    m_request.drawings = false;
    counts = exportTo(path, "empty.html");
    EXPECT_EQ(counts.boxes, 0);
    EXPECT_EQ(counts.leftOutLines, 1);
    EXPECT_EQ(counts.leftOutShapes, 1);
    html = testsupport::readFile(m_dir / "empty.html");
    EXPECT_NE(html.find("<div class=\"nobreak\" style=\"position: relative;"), std::string::npos);
    EXPECT_EQ(html.find("position: absolute"), std::string::npos);
    EXPECT_EQ(html.find("hidden"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "empty_files"));

    // qof says what it left out.
    const auto run = testsupport::runProgram({QOF_PROGRAM_DIR "/qof", "export", path.string(), "-o",
                                              (m_dir / "again.html").string(), "--no-drawings"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "qof: export: left out 1 slanted line, 1 oval or circle\n");
    EXPECT_EQ(testsupport::readFile(m_dir / "again.html"), html);
}

TEST_F(DocumentTest, BitmapsBmpToJpgRefusesAreLeftOutAndCounted) {
    // Both cut short: the viewer draws them with a fill, BmpToJpg refuses them.
    const std::string whole = testsupport::filledImageBytes(8, 6, Qt::blue, "BMP");
    engine::ImageRecordSpec cut;
    cut.data = whole.substr(0, whole.size() - 30);
    engine::ImageRecordSpec cutRuns;
    cutRuns.left = 1440;
    cutRuns.data = testsupport::runLengthBitmap(8, 2, 8, {0xFF000000u, 0xFF0000FFu},
                                                std::string("\x08\x01\x00\x00\x08", 5));
    const fs::path path = save(onePage({cut, cutRuns}));
    const ExportCounts counts = exportTo(path, "broken.html");
    EXPECT_EQ(counts.pictures, 0);
    EXPECT_EQ(counts.leftOutPictures, 2);
    EXPECT_EQ(testsupport::readFile(m_dir / "broken.html").find("<img"), std::string::npos);
    // No folder of pictures, nor the private one the bitmaps were converted in.
    EXPECT_EQ(entries(), (std::vector<std::string>{"broken.html", "report.qof"}));

    // With a whole bitmap beside them, only that one is written.
    engine::ImageRecordSpec good;
    good.left = 2880;
    good.data = whole;
    save(onePage({cut, good, cutRuns}));
    const auto run = testsupport::runProgram(
        {QOF_PROGRAM_DIR "/qof", "export", path.string(), "-o", (m_dir / "some.html").string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "qof: export: left out 2 unreadable pictures\n");
    const std::string html = testsupport::readFile(m_dir / "some.html");
    EXPECT_NE(html.find("src=\"some_files/img1.jpg\""), std::string::npos);
    EXPECT_EQ(html.find("<img", html.find("<img") + 1), std::string::npos);
    std::vector<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(m_dir / "some_files")) {
        pictures.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(pictures, (std::vector<std::string>{"img1.jpg"}));
}

// The pictures go beside OUT; for an OUT that is written into (a FIFO, /dev/stdout) to the
// current folder, never beside a device in /dev. Long names are cut to fit.
TEST_F(DocumentTest, PictureFoldersStandWhereTheDocumentIsRead) {
    EXPECT_EQ(pictureFolderOf(m_dir / "report.html"), m_dir / "report_files");
    const fs::path fifo = m_dir / "pipe.html";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(pictureFolderOf(fifo), fs::path("pipe_files"));
    EXPECT_EQ(pictureFolderOf("/dev/null"), fs::path("null_files"));
    const fs::path longName = m_dir / (std::string(250, 'n') + ".html");
    EXPECT_EQ(pictureFolderOf(longName).filename().string().size(), 254u);
}

TEST_F(DocumentTest, AnInterruptedExportLeavesTheOutputAsItWas) {
    const auto path = save(twoPages());
    std::ofstream(m_dir / "report.html") << "old";
    int asked = 0;
    m_request.cancelled = [&asked] { return ++asked > 1; }; // after the first page
    try {
        exportTo(path, "report.html");
        FAIL() << "the export was not stopped";
    } catch (const ExportError& e) {
        EXPECT_EQ(e.reason(), ExportError::Reason::Cancelled);
    }
    EXPECT_EQ(testsupport::readFile(m_dir / "report.html"), "old");
    // The picture of the first page was written into the private folder, which is gone.
    EXPECT_EQ(entries(), (std::vector<std::string>{"report.html", "report.qof"}));
}

TEST_F(DocumentTest, WithoutTheExportServerNothingIsWritten) {
    const auto path = save(twoPages());
    m_request.serverDir = m_dir; // holds no QorvHTM.so
    try {
        exportTo(path, "report.html");
        FAIL() << "no server, yet exported";
    } catch (const ExportError& e) {
        EXPECT_EQ(e.reason(), ExportError::Reason::NoServer);
    }

    // qof says so, with status 2, when no QorvHTM.so is installed beside it (the program is
    // qof and the module of its export command).
    fs::create_directories(m_dir / "bin");
    fs::copy_file(QOF_PROGRAM_DIR "/qof", m_dir / "bin" / "qof");
    fs::copy_file(QOF_PROGRAM_DIR "/qof-export.so", m_dir / "bin" / "qof-export.so");
    const auto run = testsupport::runProgram({(m_dir / "bin" / "qof").string(), "export",
                                              path.string(), "-o", (m_dir / "out.html").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.err.starts_with("qof: export: needs the export server QorvHTM.so")) << run.err;
    EXPECT_FALSE(fs::exists(m_dir / "out.html"));

    // A workbook needs the spreadsheet host as well.
    fs::copy_file(QOF_PROGRAM_DIR "/QorvHTM.so", m_dir / "bin" / "QorvHTM.so");
    const auto book = testsupport::runProgram({(m_dir / "bin" / "qof").string(), "export",
                                               path.string(), "-o", (m_dir / "out.xlsx").string()});
    EXPECT_EQ(book.status, 2);
    EXPECT_TRUE(book.err.starts_with("qof: export: a workbook needs the spreadsheet host"))
        << book.err;
    EXPECT_FALSE(fs::exists(m_dir / "out.xlsx"));
}

} // namespace
} // namespace qof::reportexport

namespace qof::reportexport {
namespace {

// Ctrl-C, SIGTERM (a killed session) and SIGHUP (a closed terminal): the pictures written so far
// go with their private folder, and OUT stays as it was.
TEST_F(DocumentTest, StopSignalsEndQofExportAndLeaveNothing) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    for (int n = 0; n < 4000; ++n) {
        auto& page = report.addPage();
        for (int t = 0; t < 20; ++t) {
            page.items.push_back(text(u"texto", t * 300, t * 200));
        }
        engine::ImageRecordSpec picture;
        picture.data = testsupport::filledImageBytes(2 + n % 7, 2, Qt::blue, "PNG");
        page.items.push_back(picture);
    }
    const fs::path path = save(report);
    std::ofstream(m_dir / "out.html") << "old";

    const std::string qof = QOF_PROGRAM_DIR "/qof";
    const std::string out = (m_dir / "out.html").string();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // qof with its standard error on a pipe: the signal goes once it reports progress.
        int errPipe[2];
        ASSERT_EQ(pipe(errPipe), 0);
        const pid_t child = fork();
        if (child == 0) {
            testsupport::useDefaultSignals();
            dup2(errPipe[1], STDERR_FILENO);
            close(errPipe[0]);
            execl(qof.c_str(), "qof", "export", path.c_str(), "-o", out.c_str(), nullptr);
            _exit(127);
        }
        close(errPipe[1]);
        std::string err;
        char buffer[256];
        while (err.find(" pages\n") == std::string::npos) {
            const ssize_t n = read(errPipe[0], buffer, sizeof buffer);
            if (n <= 0) {
                break;
            }
            err.append(buffer, std::size_t(n));
        }
        kill(child, signal);
        for (ssize_t n; (n = read(errPipe[0], buffer, sizeof buffer)) > 0;) {
            err.append(buffer, std::size_t(n));
        }
        close(errPipe[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << signal << ": " << err;
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal) << err;
        EXPECT_TRUE(err.starts_with("qof: export: 400 of 4000 pages\n")) << err;
        EXPECT_NE(err.find("qof: export: interrupted; " + out + " was not written\n"),
                  std::string::npos)
            << err;
        EXPECT_EQ(testsupport::readFile(m_dir / "out.html"), "old");
        EXPECT_EQ(entries(), (std::vector<std::string>{"out.html", "report.qof"})) << signal;
    }
}

} // namespace
} // namespace qof::reportexport

namespace qof::reportexport {
namespace {

TEST_F(DocumentTest, QofRefusesWhatItCannotExport) {
    const std::string report = save(twoPages()).string();
    const std::string out = (m_dir / "out.html").string();
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err; // the start of standard error
    };
    std::vector<Case> cases{
        {{report, "-o", out, "--layout", "grid"},
         1,
         "qof: export: --layout takes layer or table\n"},
        {{report, "-o", (m_dir / "out.xlsx").string(), "--layout", "table"},
         1,
         "qof: export: --layout is for HTML output only\n"},
        {{report}, 1, "qof: export: expects a report file and -o OUT.html|OUT.xlsx\n"},
        {{report, "-o", out, "--pages", "3-1"}, 1, "qof: export: --pages takes A-B with A <= B\n"},
        {{report, "-o", out, "--pages", "2-3"},
         2,
         "qof: export: pages must be A-B with 1 <= A <= B <= 2\n"},
        {{(m_dir / "missing.qof").string(), "-o", out}, 2, "qof: error 53: "},
        {{report, "-o", m_dir.string()}, 2, "qof: export: cannot replace " + m_dir.string()},
    };
    // An OUT in a folder that does not exist: one line that names OUT, whatever the format.
    for (const char* name : {"x.html", "x.xlsx"}) {
        const std::string missing = (m_dir / "no-folder" / name).string();
        cases.push_back({{report, "-o", missing},
                         2,
                         "qof: export: cannot write " + missing +
                             ": cannot create a temporary folder beside " + missing +
                             ": No such file or directory\n"});
    }
    for (const Case& c : cases) {
        std::vector<std::string> argv{QOF_PROGRAM_DIR "/qof", "export"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const auto run = testsupport::runProgram(argv);
        EXPECT_EQ(run.status, c.status) << c.err;
        EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
        EXPECT_FALSE(fs::exists(out)) << c.err;
    }
    EXPECT_FALSE(fs::exists(m_dir / "no-folder"));
}

} // namespace
} // namespace qof::reportexport
