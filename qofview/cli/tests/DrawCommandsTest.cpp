// `qof render` and `qof pdf` on small reports written in a private folder.
#include "engine/reportwriter/ReportFileWriter.h"
#include "testsupport/OpenFiles.h"
#include "testsupport/PdfPages.h"
#include "testsupport/RunProgram.h"
#include "qofview/cli/Command.h"

#include <QImage>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace qof::cli {
namespace {

using namespace engine;

class DrawCommands : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qof-draw-" + std::to_string(::getpid()));
    std::ostringstream out, err;
    std::string report;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        ReportFileWriter writer; // A4, margins of 720 twips
        writer.setFonts({"Arial"});
        for (int page = 0; page < 3; ++page) {
            ShapeRecordSpec box; // a solid red square of 1440 twips at the margins' corner
            box.fillStyle = 0;
            box.fillColor = 0x0000FF;
            box.foreColor = 0x0000FF;
            TextRecordSpec caption;
            caption.top = 2000;
            caption.text = u"Página " + std::u16string(1, static_cast<char16_t>(u'1' + page));
            writer.addPage().items = {box, caption};
        }
        report = path("three.qof");
        ReportFileWriter::saveBytes(report, writer.bytes());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }
    int run(const std::vector<std::string>& args) { return qofMain(args, out, err); }
};

} // namespace

TEST_F(DrawCommands, RenderDrawsThePageOnPaperOfTheReportsSize) {
    ASSERT_EQ(run({"render", report, "-o", path("p.png"), "--page", "2"}), kExitOk) << err.str();
    const QImage image(QString::fromStdString(path("p.png")));
    EXPECT_EQ(image.size(), QSize(794, 1123));   // 11906 x 16838 twips at 15 twips a pixel
    EXPECT_EQ(image.pixel(60, 60), 0xFFFF0000u); // inside the square, 48 pixels in
    EXPECT_EQ(image.pixel(40, 40), 0xFFFFFFFFu); // the margin
    EXPECT_EQ(image.pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(DrawCommands, RenderScalesWithTheZoom) {
    ASSERT_EQ(run({"render", report, "-o", path("z.png"), "--zoom", "50"}), kExitOk) << err.str();
    const QImage image(QString::fromStdString(path("z.png")));
    EXPECT_EQ(image.size(), QSize(397, 561));
    EXPECT_EQ(image.pixel(30, 30), 0xFFFF0000u); // the square, at half size
    EXPECT_EQ(image.pixel(20, 20), 0xFFFFFFFFu);
}

TEST_F(DrawCommands, RenderSizeFitsTheLongerSideIntoThatManyPixels) {
    struct Case {
        double paperWidth, paperHeight; // twips
        const char* size;
        QSize image;
    };
    const Case cases[] = {
        {11906, 16838, "128", QSize(91, 128)},  // A4 upright: the height decides
        {16838, 11906, "256", QSize(256, 181)}, // landscape: the width decides
        {1440, 1440, "1", QSize(1, 1)},
        {14400, 15, "100", QSize(100, 1)}, // a side never shrinks to nothing
    };
    for (const Case& c : cases) {
        ReportFileWriter writer;
        writer.header.paperWidth = c.paperWidth;
        writer.header.paperHeight = c.paperHeight;
        ShapeRecordSpec fill; // red over the whole paper
        fill.left = fill.top = 0;
        fill.width = static_cast<std::int32_t>(c.paperWidth);
        fill.height = static_cast<std::int32_t>(c.paperHeight);
        fill.fillStyle = 0;
        fill.fillColor = fill.foreColor = 0x0000FF;
        writer.addPage().items = {fill};
        ReportFileWriter::saveBytes(path("paper.qof"), writer.bytes());
        ASSERT_EQ(run({"render", path("paper.qof"), "-o", path("t.png"), "--size", c.size}),
                  kExitOk)
            << err.str();
        const QImage image(QString::fromStdString(path("t.png")));
        EXPECT_EQ(image.size(), c.image) << c.paperWidth << " x " << c.paperHeight;
        // The page is scaled, not cut: its far corner is still drawn (a sliver of a pixel is
        // left to the rasteriser's rounding).
        if (image.width() > 1 && image.height() > 1) {
            EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), 0xFFFF0000u)
                << c.paperWidth << " x " << c.paperHeight;
        }
    }
    // The square of 1440 twips at the margin of 720 on A4 at 128 pixels high.
    ASSERT_EQ(run({"render", report, "-o", path("a4.png"), "--size", "128"}), kExitOk);
    const QImage a4(QString::fromStdString(path("a4.png")));
    EXPECT_EQ(a4.pixel(8, 8), 0xFFFF0000u);
    EXPECT_EQ(a4.pixel(4, 4), 0xFFFFFFFFu);
}

TEST_F(DrawCommands, RenderAddsTheViewersSheet) {
    ASSERT_EQ(run({"render", report, "-o", path("s.png"), "--sheet"}), kExitOk) << err.str();
    const QImage image(QString::fromStdString(path("s.png")));
    EXPECT_EQ(image.pixel(0, 0), 0xFF0000FFu); // blue edge
    EXPECT_EQ(image.pixel(793, 1122), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(1, 500), 0xFFE0E0FFu);   // pale outline of the printable area
    EXPECT_EQ(image.pixel(400, 500), 0xFFFFFFFFu); // white paper
}

TEST_F(DrawCommands, PdfWritesOnePageOfTheReportsPaperPerPage) {
    ASSERT_EQ(run({"pdf", report, "-o", path("all.pdf")}), kExitOk) << err.str();
    const testsupport::PdfPages all = testsupport::pdfPages(path("all.pdf"));
    EXPECT_EQ(all.count, 3) << all.report;
    ASSERT_EQ(all.sizes.size(), 3u) << all.report;
    for (const testsupport::PdfPageSize& size : all.sizes) {
        EXPECT_NEAR(size.width, 595.28, 0.5) << all.report; // A4
        EXPECT_NEAR(size.height, 841.89, 0.5) << all.report;
    }
    ASSERT_EQ(run({"pdf", report, "-o", path("two.pdf"), "--pages", "2-3"}), kExitOk) << err.str();
    EXPECT_EQ(testsupport::pdfPages(path("two.pdf")).count, 2);
}

TEST_F(DrawCommands, PagesOutsideTheReportAreAnErrorAndWriteNothing) {
    const std::vector<std::vector<std::string>> calls = {
        {"render", report, "-o", path("x.png"), "--page", "4"},
        {"render", report, "-o", path("x.png"), "--page", "0"},
        {"pdf", report, "-o", path("x.pdf"), "--pages", "2-4"},
    };
    for (const auto& call : calls) {
        err.str("");
        EXPECT_EQ(run(call), kExitReportError);
        EXPECT_EQ(err.str(), "qof: error -2147220500: Página não encontrada\n");
    }
    EXPECT_FALSE(std::filesystem::exists(path("x.png")));
    EXPECT_FALSE(std::filesystem::exists(path("x.pdf")));
}

TEST_F(DrawCommands, PdfDrawsTheLastPossiblePageNumber) {
    ReportFileWriter writer;
    writer.setFonts({"Arial"});
    writer.header.startPage = 2147483646;
    writer.addPage().items.push_back(LineRecordSpec{});
    writer.addPage().items.push_back(LineRecordSpec{});
    ReportFileWriter::saveBytes(path("last.qof"), writer.bytes());
    ASSERT_EQ(run({"pdf", path("last.qof"), "-o", path("last.pdf")}), kExitOk) << err.str();
    EXPECT_EQ(testsupport::pdfPages(path("last.pdf")).count, 2);
}

// The job file has no name: qof pdf ended by a signal while it draws leaves nothing behind.
TEST_F(DrawCommands, PdfKilledWhileDrawingLeavesNoJobFile) {
    ReportFileWriter writer;
    writer.setFonts({"Arial"});
    for (int page = 0; page < 3000; ++page) {
        TextRecordSpec text;
        text.text = u"Página longa de um relatório";
        writer.addPage().items = {text, ShapeRecordSpec{}};
    }
    ReportFileWriter::saveBytes(path("long.qof"), writer.bytes());
    const std::filesystem::path jobs = folder / "jobs";
    std::filesystem::create_directories(jobs);
    const std::filesystem::path runtime = folder / "runtime"; // Qt's own files go there
    std::filesystem::create_directories(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    for (const int signal : {SIGKILL, SIGTERM, SIGHUP, SIGINT}) {
        std::filesystem::remove(path("long.pdf"));
        const pid_t child = fork();
        if (child == 0) {
            testsupport::useDefaultSignals();
            setenv("TMPDIR", jobs.c_str(), 1);
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
            execl(QOF_PROGRAM, "qof", "pdf", path("long.qof").c_str(), "-o",
                  path("long.pdf").c_str(), nullptr);
            _exit(127);
        }
        ASSERT_GT(child, 0);
        const testsupport::KilledRun killed =
            testsupport::killOnceItHoldsFileIn(child, jobs, signal);
        ASSERT_TRUE(killed.heldFile) << "qof pdf never opened its job file";
        EXPECT_TRUE(WIFSIGNALED(killed.status)) << signal;
        std::string left;
        for (const auto& entry : std::filesystem::directory_iterator(jobs)) {
            left += entry.path().filename().string() + ' ';
        }
        EXPECT_EQ(left, "") << signal;
        EXPECT_FALSE(std::filesystem::exists(path("long.pdf"))) << signal;
    }
}

TEST_F(DrawCommands, RenderRefusesAPaperTooLargeToDrawWithOneLine) {
    for (const double side : {std::numeric_limits<double>::infinity(), 6.5e10, 1e9}) {
        ReportFileWriter writer;
        writer.setFonts({"Arial"});
        writer.header.userPaper = kTrue;
        writer.header.paperHeight = side;
        writer.addPage().items.push_back(LineRecordSpec{});
        ReportFileWriter::saveBytes(path("huge.qof"), writer.bytes());
        err.str("");
        EXPECT_EQ(run({"render", path("huge.qof"), "-o", path("huge.png"), "--size", "64"}),
                  kExitReportError)
            << side;
        const std::string message = err.str();
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(message.rfind("qof: render: the report's paper of", 0), 0u) << message;
        EXPECT_FALSE(std::filesystem::exists(path("huge.png")));
    }
}

// On a server or under cron no runtime folder is named: the tool's standard error holds only its
// own messages, not Qt's complaint about it, unless QT_LOGGING_RULES asks for Qt's messages.
TEST_F(DrawCommands, TheToolPrintsOnlyItsOwnMessages) {
    testsupport::ProgramOptions options;
    options.environment = {"XDG_RUNTIME_DIR=", "TMPDIR=" + folder.string()};
    const std::vector<std::string> render{QOF_PROGRAM, "render", report, "-o", path("p.png")};
    const auto quiet = testsupport::runProgram(render, options);
    EXPECT_EQ(quiet.status, kExitOk);
    EXPECT_EQ(quiet.err, "");
    options.environment.push_back("QT_LOGGING_RULES=default.warning=true");
    const auto loud = testsupport::runProgram(render, options);
    EXPECT_NE(loud.err.find("XDG_RUNTIME_DIR"), std::string::npos) << loud.err;
}

TEST_F(DrawCommands, BadArgumentsAndBadFilesAreReported) {
    EXPECT_EQ(run({"render", report}), kExitUsage);
    EXPECT_EQ(run({"render", report, "-o", path("x.png"), "--zoom", "0"}), kExitUsage);
    EXPECT_EQ(run({"render", report, "-o", path("x.png"), "--size", "0"}), kExitUsage);
    EXPECT_EQ(run({"render", report, "-o", path("x.png"), "--size", "60001"}), kExitUsage);
    EXPECT_EQ(run({"render", report, "-o", path("x.png"), "--size", "64", "--zoom", "50"}),
              kExitUsage);
    err.str("");
    EXPECT_EQ(run({"render", report, "-o", path("missing/x.png")}), kExitReportError);
    EXPECT_NE(err.str().find("qof: render: cannot create a temporary file beside"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(run({"pdf", report, "-o", path("x.pdf"), "--pages", "3-2"}), kExitUsage);
    err.str("");
    ReportFileWriter::saveBytes(path("not.qof"), "not a report at all, but long enough");
    EXPECT_EQ(run({"pdf", path("not.qof"), "-o", path("x.pdf")}), kExitReportError);
    EXPECT_EQ(err.str(), "qof: error -2147220503: Esse arquivo não é suportado\n");
    EXPECT_FALSE(std::filesystem::exists(path("x.pdf")));
}

} // namespace qof::cli
