#include "platform/printing/MemoryPrinters.h"

#include <gtest/gtest.h>

namespace qof::printing {
namespace {

TEST(MemoryPrinter, FailingMembersThrowAndChangeNothing) {
    MemoryPrinter printer("P");
    printer.failOn("setPaperSize");
    EXPECT_THROW(printer.setPaperSize(1), PrinterError);
    EXPECT_EQ(printer.paperSize(), 9);
    EXPECT_FALSE(bestEffort([&] { printer.setPaperSize(1); }));
    printer.succeedOn("setPaperSize");
    EXPECT_TRUE(bestEffort([&] { printer.setPaperSize(1); }));
    EXPECT_EQ(printer.calls(), std::vector<std::string>{"setPaperSize(1)"});
}

TEST(MemoryPrinter, ScriptedPapersAndPrintableArea) {
    MemoryPrinter printer("P");
    printer.definePaper(5, 12240, 20160); // Legal
    printer.setPaperSize(5);
    EXPECT_EQ(std::make_pair(printer.width(), printer.height()), std::make_pair(12240.0, 20160.0));
    printer.setOrientation(2);
    printer.presetPaper(1, 12240, 15840); // keeps the orientation
    EXPECT_EQ(std::make_pair(printer.width(), printer.height()), std::make_pair(15840.0, 12240.0));
    printer.setWidth(20000);

    printer.setTwipsPerPixel(10, 10);
    printer.setPhysicalOffsets(50, 20);
    EXPECT_EQ(printer.scaleWidth(), 20000 - 1000);
    printer.setPrintableArea(100, 200);
    EXPECT_EQ(printer.scaleHeight(), 200);
}

TEST(MemoryPrinter, AcceptsCopiesInItsRange) {
    MemoryPrinter printer("P");
    printer.setCopiesRange(1, 1);
    EXPECT_THROW(printer.setCopies(2), PrinterError);
    EXPECT_NO_THROW(printer.setCopies(1));
    EXPECT_EQ(printer.copies(), 1);
}

TEST(MemoryPrinter, KeepsTheJobState) {
    MemoryPrinter printer("P");
    EXPECT_THROW(printer.newPage(), PrinterError);
    printer.startPage("report.qof");
    printer.startPage("ignored");
    printer.newPage();
    EXPECT_TRUE(printer.isJobOpen());
    EXPECT_EQ(printer.jobName(), "report.qof");
    EXPECT_EQ(printer.pagesStarted(), 2);
    printer.killDoc();
    EXPECT_TRUE(printer.jobKilled());
    EXPECT_FALSE(printer.jobEnded());
    printer.startPage("second");
    printer.endDoc();
    EXPECT_TRUE(printer.jobEnded());
    EXPECT_FALSE(printer.isJobOpen());
    EXPECT_THROW(printer.surface(), PrinterError);
}

TEST(MemoryPrinters, ListsAndSelectsPrinters) {
    MemoryPrinters printers;
    EXPECT_THROW(printers.current(), PrinterError);
    printers.add("A", "usb://a");
    printers.add("B");
    EXPECT_EQ(printers.count(), 2);
    EXPECT_EQ(printers.current().deviceName(), "A");
    EXPECT_EQ(printers.entry(0).port, "usb://a");
    printers.select(1);
    EXPECT_EQ(printers.current().deviceName(), "B");
    EXPECT_THROW(printers.select(2), PrinterError);
    EXPECT_THROW(printers.entry(-1), PrinterError);
    EXPECT_EQ(printers.currentIndex(), 1);
}

} // namespace
} // namespace qof::printing
