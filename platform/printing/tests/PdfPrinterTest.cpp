#include "platform/printing/PdfPrinter.h"

#include "platform/gdi/DrawingSurface.h"

#include <array>
#include <cstdio>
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
        std::filesystem::create_directories(folder / "tmp");
        ::setenv("TMPDIR", (folder / "tmp").c_str(), 1); // where the job's pages are drawn
    }
    void TearDown() override {
        ::unsetenv("TMPDIR");
        std::filesystem::remove_all(folder);
    }
    bool tmpIsEmpty() const { return std::filesystem::is_empty(folder / "tmp"); }
};

std::string pdfInfo(const std::string& file) {
    std::string text;
    FILE* pipe = ::popen(("pdfinfo '" + file + "' 2>&1").c_str(), "r");
    std::array<char, 256> buffer{};
    while (pipe != nullptr && std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        text += buffer.data();
    }
    if (pipe != nullptr) {
        ::pclose(pipe);
    }
    return text;
}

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
    const std::string info = pdfInfo(output);
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("792 x 612 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Relatório"), std::string::npos) << info;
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

TEST_F(PdfPrinterTest, RefusesWhatAFileCannotDo) {
    PdfPrinter printer(output);
    EXPECT_THROW(printer.setCopies(2), PrinterError);
    EXPECT_NO_THROW(printer.setCopies(1));
    EXPECT_THROW(printer.surface(), PrinterError);
    EXPECT_THROW(printer.newPage(), PrinterError);
    EXPECT_THROW(printer.endDoc(), PrinterError);
    EXPECT_THROW(printer.setOrientation(3), PrinterError);
    EXPECT_THROW(printer.setWidth(0), PrinterError);
    printer.setPaperSize(256); // a size of the user's own keeps the sheet
    EXPECT_EQ(printer.width(), 11906);
}
