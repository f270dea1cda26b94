#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/CupsPrinters.h"
#include "testsupport/OpenFiles.h"
#include "testsupport/PdfPages.h"
#include "testsupport/PrivateCupsd.h"
#include "testsupport/ScratchDir.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace qof::printing {
namespace {

namespace fs = std::filesystem;
using testsupport::cupsdFolder;
using testsupport::lpstat;
using testsupport::readFile;
using testsupport::shell;
using testsupport::waitForIdleQueues;

std::size_t filesIn(const fs::path& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++n;
    }
    return n;
}

class CupsPrinterTest : public ::testing::Test {
protected:
    void SetUp() override {
        gdi::ensureGuiApplication();
        jobFolder = fs::temp_directory_path() / ("qof-jobs-" + std::to_string(getpid()));
        fs::create_directories(jobFolder);
        setenv("TMPDIR", jobFolder.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("TMPDIR");
        fs::remove_all(jobFolder);
    }

    // Pages with a frame and a diagonal, each a little different.
    static void drawPages(PrinterDevice& printer, int pages) {
        printer.startPage("Vendas.qof");
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) {
                printer.newPage();
            }
            gdi::DrawingSurface& surface = printer.surface();
            surface.Box(720, 720, 720 + 1440 * page, 2160, 0x000000);
            surface.Line(720, 720, 5000, 8000, 0xFF0000);
        }
    }

    fs::path jobFolder;
};

TEST_F(CupsPrinterTest, ListsTheQueuesAndStartsOnTheDefault) {
    CupsPrinters printers;
    ASSERT_EQ(printers.count(), 3);
    EXPECT_EQ(printers.entry(0).deviceName, "Capture");
    EXPECT_EQ(printers.entry(1).deviceName, "Laser");
    EXPECT_EQ(printers.entry(2).deviceName, "PDF");
    EXPECT_EQ(printers.entry(0).port, "capture:" + (cupsdFolder() / "capture").string());
    EXPECT_THROW(printers.entry(3), PrinterError);
    EXPECT_EQ(printers.current().deviceName(), "PDF");

    // The current printer follows the scheduler's default until the program chooses.
    shell("lpadmin -d Laser 2>/dev/null");
    EXPECT_EQ(printers.current().deviceName(), "Laser");
    printers.current().setTrackDefault(false);
    shell("lpadmin -d Capture 2>/dev/null");
    EXPECT_EQ(printers.current().deviceName(), "Laser");
    printers.select(2);
    EXPECT_EQ(printers.current().deviceName(), "PDF");
}

// A stopped scheduler takes connections and never answers: the list says so within seconds
// (libcups' own connection waits minutes), and answers again once the scheduler does.
TEST_F(CupsPrinterTest, ASilentSchedulerIsToldApartFromNoPrinter) {
    CupsPrinters printers;
    ASSERT_TRUE(printers.serviceAnswers());
    {
        testsupport::FrozenScheduler frozen;
        ASSERT_TRUE(frozen.frozen());
        const auto start = std::chrono::steady_clock::now();
        CupsPrinters silent;
        EXPECT_FALSE(silent.serviceAnswers());
        EXPECT_EQ(silent.count(), 0);
        EXPECT_EQ(silent.current().deviceName(), "");
        EXPECT_EQ(CupsDestination::open("Capture"), nullptr);
        EXPECT_EQ(CupsDestination::defaultName(), std::nullopt);
        printers.refresh();
        EXPECT_FALSE(printers.serviceAnswers());
        // Far below the minutes a hung scheduler held each call before.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
    }
    printers.refresh();
    EXPECT_TRUE(printers.serviceAnswers());
    EXPECT_EQ(printers.count(), 3);
}

TEST_F(CupsPrinterTest, SettingsAreCheckedAgainstTheQueue) {
    CupsPrinters printers;
    printers.select(1); // Laser: Letter, 300 dpi, margins 6.35 mm across and 12.7 mm down
    PrinterDevice& laser = printers.current();
    EXPECT_EQ(laser.paperSize(), 1);
    EXPECT_EQ(laser.printQuality(), 300);
    EXPECT_DOUBLE_EQ(laser.twipsPerPixelX(), 4.8);
    EXPECT_EQ(laser.physicalOffsetX(), 75);
    EXPECT_EQ(laser.physicalOffsetY(), 150);
    EXPECT_NEAR(laser.width(), 12240, 1);
    EXPECT_NEAR(laser.scaleWidth(), 12240 - 2 * 360, 1);
    EXPECT_NEAR(laser.scaleHeight(), 15840 - 2 * 720, 1);

    laser.setPaperSize(9);
    EXPECT_EQ(laser.paperSize(), 9);
    EXPECT_NEAR(laser.height(), 16838, 1);
    EXPECT_THROW(laser.setPaperSize(66), PrinterError); // A2: not on this printer
    EXPECT_EQ(laser.paperSize(), 9);

    laser.setOrientation(2);
    EXPECT_NEAR(laser.width(), 16838, 1);
    EXPECT_EQ(laser.physicalOffsetX(), 150); // the sheet's bottom margin is now on the left

    laser.setPrintQuality(600);
    EXPECT_DOUBLE_EQ(laser.twipsPerPixelX(), 2.4);
    EXPECT_THROW(laser.setPrintQuality(1200), PrinterError);
    laser.setPaperBin(258);
    EXPECT_EQ(laser.paperBin(), 258);
    EXPECT_THROW(laser.setPaperBin(999), PrinterError);
    EXPECT_THROW(laser.setColorMode(3), PrinterError);
    EXPECT_THROW(laser.setCopies(0), PrinterError);
    EXPECT_NO_THROW(laser.setCopies(2));

    // A user-defined paper has no margins of the queue's papers.
    laser.setOrientation(1);
    laser.setWidth(5000);
    EXPECT_EQ(laser.physicalOffsetX(), 0);
    EXPECT_EQ(laser.scaleWidth(), 5000);
}

TEST_F(CupsPrinterTest, ThreePagesInTwoCopiesReachTheSpoolerAsOneJob) {
    CupsPrinters printers;
    printers.select(0); // Capture keeps the bytes and the job's arguments
    PrinterDevice& printer = printers.current();
    printer.setPaperSize(9);
    printer.setColorMode(2);
    printer.setCopies(2);
    drawPages(printer, 3);
    printer.endDoc();
    EXPECT_FALSE(printer.isJobOpen());
    EXPECT_EQ(filesIn(jobFolder), 0u) << "the job's temporary file outlived it";
    ASSERT_TRUE(waitForIdleQueues());

    const int id = printers.printer().lastJobId();
    ASSERT_GT(id, 0);
    const fs::path data = cupsdFolder() / "capture" / ("job-" + std::to_string(id) + ".data");
    const std::string meta =
        readFile(cupsdFolder() / "capture" / ("job-" + std::to_string(id) + ".meta"));
    EXPECT_NE(meta.find("title=Vendas.qof"), std::string::npos) << meta;
    EXPECT_NE(meta.find("copies=2"), std::string::npos) << meta;
    EXPECT_NE(meta.find("media=iso_a4_210x297mm"), std::string::npos) << meta;
    const testsupport::PdfPages pages = testsupport::pdfPages(data);
    EXPECT_EQ(pages.count, 3) << pages.report;
    ASSERT_EQ(pages.sizes.size(), 3u) << pages.report;
    EXPECT_NEAR(pages.sizes[0].width, 595.28, 0.5) << pages.report;
    EXPECT_NEAR(pages.sizes[0].height, 841.89, 0.5) << pages.report;
}

TEST_F(CupsPrinterTest, PdfQueueTurnsTheJobIntoAPdfFile) {
    CupsPrinters printers;
    printers.select(2);
    drawPages(printers.current(), 2);
    printers.current().endDoc();
    ASSERT_TRUE(waitForIdleQueues());
    ASSERT_EQ(filesIn(cupsdFolder() / "pdf"), 1u);
    const fs::path pdf = fs::directory_iterator(cupsdFolder() / "pdf")->path();
    EXPECT_EQ(testsupport::pdfPages(pdf).count, 2);
}

TEST_F(CupsPrinterTest, DiscardedJobLeavesNothing) {
    CupsPrinters printers;
    printers.select(0);
    const std::string jobsBefore = lpstat("-W all -o");
    const std::size_t capturedBefore = filesIn(cupsdFolder() / "capture");
    drawPages(printers.current(), 2);
    // The job is drawn into a file without a name there: nothing to find, one file held open.
    EXPECT_EQ(filesIn(jobFolder), 0u);
    EXPECT_TRUE(testsupport::holdsFileIn(getpid(), jobFolder));
    printers.current().killDoc();
    EXPECT_FALSE(testsupport::holdsFileIn(getpid(), jobFolder));
    EXPECT_FALSE(printers.current().isJobOpen());
    EXPECT_EQ(filesIn(jobFolder), 0u);
    EXPECT_THROW(printers.current().surface(), PrinterError);
    ASSERT_TRUE(waitForIdleQueues());
    EXPECT_EQ(lpstat("-W all -o"), jobsBefore);
    EXPECT_EQ(filesIn(cupsdFolder() / "capture"), capturedBefore);

    // A printer that goes with an open job discards it too.
    {
        CupsPrinters other;
        drawPages(other.current(), 1);
    }
    EXPECT_EQ(filesIn(jobFolder), 0u);
    EXPECT_EQ(lpstat("-W all -o"), jobsBefore);
}

} // namespace
} // namespace qof::printing
