#include "qofview/app/PrintState.h"

#include "platform/text/NumberText.h"

#include <QString>

namespace qof::app {
namespace {

using qof::printing::bestEffort;
using qof::printing::PrinterDevice;

// A condition read from the printer; a failing read counts as true, so that the statement it
// guards is attempted.
template <typename Condition> bool testOrAttempt(Condition&& condition) {
    bool result = true;
    bestEffort([&] { result = condition(); });
    return result;
}

bool sameNameIgnoringCase(const std::string& a, const std::string& b) {
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

void selectPrinter(const std::string& name, qof::printing::Printers& printers) {
    int count = 0;
    if (!bestEffort([&] { count = printers.count(); })) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        bool match = false;
        bestEffort([&] { match = sameNameIgnoringCase(printers.entry(i).deviceName, name); });
        if (match) {
            bestEffort([&] { printers.current().setTrackDefault(false); });
            bestEffort([&] { printers.select(i); });
            return;
        }
    }
}

// Forces a printer setting when the viewer holds one (non-zero) that differs from it.
template <typename Read, typename Write>
void forceSetting(std::int32_t wanted, Read&& read, Write&& write) {
    if (wanted != 0 && testOrAttempt([&] { return read() != wanted; })) {
        bestEffort([&] { write(static_cast<std::int16_t>(wanted)); });
    }
}

} // namespace

void AplicarImpressora(PrintState& state, qof::printing::Printers& printers,
                       const ReportPaper& report) {
    if (!report.ready) {
        return;
    }
    if (!state.PrintDevice.empty() &&
        testOrAttempt([&] { return state.PrintDevice != printers.current().deviceName(); })) {
        selectPrinter(state.PrintDevice, printers);
    }
    bestEffort([&] { state.PrintDevice = printers.current().deviceName(); });

    forceSetting(
        state.PrintColorMode, [&] { return printers.current().colorMode(); },
        [&](std::int16_t v) { printers.current().setColorMode(v); });
    forceSetting(
        state.PrintPaperBin, [&] { return printers.current().paperBin(); },
        [&](std::int16_t v) { printers.current().setPaperBin(v); });
    forceSetting(
        state.PrintQualityValue, [&] { return printers.current().printQuality(); },
        [&](std::int16_t v) { printers.current().setPrintQuality(v); });

    bestEffort([&] {
        PrinterDevice& p = printers.current();
        state.PrinterOffsetLeft = p.physicalOffsetX() * p.twipsPerPixelX();
    });
    bestEffort([&] {
        PrinterDevice& p = printers.current();
        state.PrinterOffsetTop = p.physicalOffsetY() * p.twipsPerPixelY();
    });
    bestEffort([&] {
        PrinterDevice& p = printers.current();
        state.PrinterMarginRight = p.width() - (state.PrinterOffsetLeft + p.scaleWidth());
    });
    bestEffort([&] {
        PrinterDevice& p = printers.current();
        state.PrinterMarginBottom = p.height() - (state.PrinterOffsetTop + p.scaleHeight());
    });
}

void AplicarPapel(qof::printing::Printers& printers, const ReportPaper& report) {
    if (testOrAttempt([&] { return printers.current().orientation() != report.orientation; })) {
        bestEffort([&] { printers.current().setOrientation(report.orientation); });
    }
    if (report.userPaper) {
        bestEffort([&] {
            PrinterDevice& p = printers.current();
            p.setPaperSize(p.paperSize());
        });
        return;
    }
    if (report.paperSize == kUserDefinedPaper) {
        const double width = qof::text::roundHalfEven(report.paperWidth);
        const double height = qof::text::roundHalfEven(report.paperHeight);
        if (testOrAttempt([&] { return printers.current().width() != report.paperWidth; })) {
            bestEffort([&] { printers.current().setWidth(width); });
        }
        if (testOrAttempt([&] { return printers.current().height() != report.paperHeight; })) {
            bestEffort([&] { printers.current().setHeight(height); });
        }
        return;
    }
    if (testOrAttempt([&] { return printers.current().paperSize() != report.paperSize; })) {
        bestEffort([&] { printers.current().setPaperSize(report.paperSize); });
    }
}

} // namespace qof::app
