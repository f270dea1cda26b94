#include "platform/printing/PdfPrinter.h"

#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/NoPrinter.h"
#include "testsupport/PdfPages.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace qof::printing;

namespace {

class PdfPrinterTest : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qof-pdf-printer-" + std::to_string(::getpid()));
    std::string output = (folder / "out.pdf").string();

    void SetUp() override {
        qof::gdi::ensureGuiApplication();
        std::filesystem::create_directories(folder / "tmp");
        ::setenv("TMPDIR", (folder / "tmp").c_str(), 1); // where the job's pages are drawn
    }
    void TearDown() override {
        ::unsetenv("TMPDIR");
        std::filesystem::remove_all(folder);
    }
    bool tmpIsEmpty() const { return std::filesystem::is_empty(folder / "tmp"); }
};

} // namespace

TEST_F(PdfPrinterTest, EndedJobAppearsWithOnePagePerPageOfThePaper) {
    PdfPrinter printer(output);
    printer.setPaperSize(1); // Letter
    printer.setOrientation(2);
    EXPECT_EQ(printer.width(), 15840);
    EXPECT_EQ(printer.height(), 12240);
    EXPECT_EQ(printer.twipsPerPixelX(), 2.4);
    printer.startPage("Relatório");
    printer.surface().Line(0, 0, 1440, 1440, 0);
    printer.newPage();
    printer.newPage();
    EXPECT_FALSE(std::filesystem::exists(output));
    printer.endDoc();
    EXPECT_EQ(printer.pagesPrinted(), 3);
    const qof::testsupport::PdfPages pdf = qof::testsupport::pdfPages(output);
    EXPECT_EQ(pdf.count, 3) << pdf.report;
    ASSERT_EQ(pdf.sizes.size(), 3u) << pdf.report;
    EXPECT_EQ(pdf.sizes[2].width, 792) << pdf.report;
    EXPECT_EQ(pdf.sizes[2].height, 612) << pdf.report;
    EXPECT_NE(pdf.report.find("Relatório"), std::string::npos) << pdf.report;
    EXPECT_TRUE(tmpIsEmpty());
}

TEST_F(PdfPrinterTest, DiscardedJobLeavesNothing) {
    PdfPrinter printer(output);
    printer.startPage("discarded");
    printer.newPage();
    printer.killDoc();
    EXPECT_FALSE(printer.isJobOpen());
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_TRUE(tmpIsEmpty());
}

TEST_F(PdfPrinterTest, AFileHoldsOneCopy) {
    PdfPrinter printer(output);
    EXPECT_THROW(printer.setCopies(2), PrinterError);
    EXPECT_NO_THROW(printer.setCopies(1));
}

TEST_F(PdfPrinterTest, NoPrinterDiscardsTheJobItEnds) {
    NoPrinter printer("Nenhuma impressora");
    EXPECT_EQ(printer.deviceName(), "Nenhuma impressora");
    printer.startPage("nowhere");
    printer.newPage();
    printer.endDoc();
    EXPECT_FALSE(printer.isJobOpen());
    EXPECT_THROW(printer.endDoc(), PrinterError);
    EXPECT_TRUE(tmpIsEmpty());
}
