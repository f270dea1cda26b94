// Applying the viewer's print state and the report's paper to the current printer.
#include "platform/printing/MemoryPrinters.h"
#include "qofview/app/PrintState.h"

#include <QTest>

using namespace qof::app;
using qof::printing::MemoryPrinters;

namespace {

ReportPaper readyReport(const std::string& printer) {
    ReportPaper report;
    report.ready = true;
    report.deviceName = printer;
    report.paperSize = 9;
    return report;
}

} // namespace

class PrinterSetupTest : public QObject {
    Q_OBJECT
private slots:
    void selectsNamedPrinterIgnoringCase();
    void unknownPrinterKeepsCurrent();
    void forcesOnlyChosenSettings();
    void measuresUnprintableMargins();
    void failingPrinterCallsAreSkipped();
    void nothingUnlessReady();
    void paper_data();
    void paper();
};

void PrinterSetupTest::selectsNamedPrinterIgnoringCase() {
    MemoryPrinters printers;
    printers.add("Default");
    printers.add("Laser Sala 2");
    PrintState state;
    state.PrintDevice = "LASER sala 2";
    AplicarImpressora(state, printers, readyReport(state.PrintDevice));
    QCOMPARE(printers.currentIndex(), 1);
    QVERIFY(!printers.printer(0).trackDefault());
    QCOMPARE(state.PrintDevice, std::string("Laser Sala 2"));
}

void PrinterSetupTest::unknownPrinterKeepsCurrent() {
    MemoryPrinters printers;
    printers.add("Default");
    PrintState state;
    state.PrintDevice = "Gone";
    AplicarImpressora(state, printers, readyReport("Gone"));
    QCOMPARE(printers.currentIndex(), 0);
    QCOMPARE(printers.selections(), 0);
    QCOMPARE(state.PrintDevice, std::string("Default"));
}

void PrinterSetupTest::forcesOnlyChosenSettings() {
    MemoryPrinters printers;
    auto& printer = printers.add("Colour");
    printer.presetColorMode(2);
    printer.presetPaperBin(7);
    PrintState state;
    state.PrintColorMode = 1;
    state.PrintQualityValue = 300;
    AplicarImpressora(state, printers, readyReport("Colour"));
    QCOMPARE(printer.colorMode(), 1);
    QCOMPARE(printer.paperBin(), 7);
    QCOMPARE(printer.printQuality(), 300);
    QVERIFY(std::count(printer.calls().begin(), printer.calls().end(), "setPaperBin(7)") == 0);
}

void PrinterSetupTest::measuresUnprintableMargins() {
    MemoryPrinters printers;
    auto& printer = printers.add("Laser");
    printer.setTwipsPerPixel(6, 6);
    printer.setPhysicalOffsets(100, 50);
    printer.setPrintableArea(11906 - 600 - 900, 16838 - 300 - 1200);
    PrintState state;
    AplicarImpressora(state, printers, readyReport("Laser"));
    QCOMPARE(state.PrinterOffsetLeft, 600.0);
    QCOMPARE(state.PrinterOffsetTop, 300.0);
    QCOMPARE(state.PrinterMarginRight, 900.0);
    QCOMPARE(state.PrinterMarginBottom, 1200.0);
}

void PrinterSetupTest::failingPrinterCallsAreSkipped() {
    MemoryPrinters printers;
    auto& printer = printers.add("Flaky");
    printer.setTwipsPerPixel(6, 6);
    printer.setPhysicalOffsets(10, 10);
    printer.failOn("colorMode");       // the test fails: the setting is still attempted
    printer.failOn("physicalOffsetX"); // that margin keeps its old value
    PrintState state;
    state.PrintColorMode = 2;
    state.PrinterOffsetLeft = 123;
    AplicarImpressora(state, printers, readyReport("Flaky"));
    QVERIFY(std::count(printer.calls().begin(), printer.calls().end(), "setColorMode(2)") == 1);
    QCOMPARE(state.PrinterOffsetLeft, 123.0);
    QCOMPARE(state.PrinterOffsetTop, 60.0);
}

void PrinterSetupTest::nothingUnlessReady() {
    MemoryPrinters printers;
    printers.add("A");
    printers.add("B");
    PrintState state;
    state.PrintDevice = "B";
    state.PrintColorMode = 1;
    ReportPaper closed = readyReport("B");
    closed.ready = false;
    AplicarImpressora(state, printers, closed);
    QCOMPARE(printers.currentIndex(), 0);
    QCOMPARE(state.PrintDevice, std::string("B"));
    QVERIFY(printers.printer(0).calls().empty());
}

void PrinterSetupTest::paper_data() {
    QTest::addColumn<int>("paperSize");
    QTest::addColumn<bool>("userPaper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("printer's default paper re-applied")
        << 1 << true << 1 << QStringList{"setPaperSize(9)"};
    QTest::newRow("user-defined size in whole twips, halves to even")
        << 256 << false << 1 << QStringList{"setWidth(12000)", "setHeight(8000)"};
    QTest::newRow("other paper code, landscape")
        << 1 << false << 2 << QStringList{"setOrientation(2)", "setPaperSize(1)"};
    QTest::newRow("same paper: nothing") << 9 << false << 1 << QStringList{};
}

void PrinterSetupTest::paper() {
    QFETCH(int, paperSize);
    QFETCH(bool, userPaper);
    QFETCH(int, orientation);
    QFETCH(QStringList, calls);
    MemoryPrinters printers;
    auto& printer = printers.add("P");
    ReportPaper report = readyReport("P");
    report.paperSize = static_cast<std::int16_t>(paperSize);
    report.userPaper = userPaper;
    report.orientation = static_cast<std::int16_t>(orientation);
    report.paperWidth = 11999.6;
    report.paperHeight = 8000.5;
    AplicarPapel(printers, report);
    QStringList seen;
    for (const std::string& call : printer.calls()) {
        seen << QString::fromStdString(call);
    }
    QCOMPARE(seen, calls);
}

QTEST_GUILESS_MAIN(PrinterSetupTest)
#include "PrinterSetupTest.moc"
