// The print settings the viewer keeps for the open report, and their application to the
// current printer. Printer accesses are best-effort: a failing one is skipped and the next
// statement runs; no message is shown.
#pragma once

#include "platform/printing/Printers.h"

#include <cstdint>
#include <string>

namespace qof::app {

// What the report file says about its printer and paper.
struct ReportPaper {
    bool ready = false;
    std::string deviceName;
    std::int16_t orientation = 1; // 1 portrait, 2 landscape
    std::int16_t paperSize = 0;   // printer paper code; 256 a user-defined size
    bool userPaper = false;       // made for the printer's default paper
    double paperWidth = 0;        // twips
    double paperHeight = 0;
};

inline constexpr std::int16_t kUserDefinedPaper = 256;

struct PrintState {
    std::string PrintDevice;    // printer to print on
    std::int32_t PrintFrom = 0; // 0: from the report's first page
    std::int32_t PrintTo = 0;   // 0: to the report's last page
    std::int16_t PrintCopies = 1;
    std::int32_t PrintColorMode = 0;    // 1 monochrome, 2 colour; 0 leaves the printer's
    std::int32_t PrintPaperBin = 0;     // 0 leaves the printer's
    std::int32_t PrintQualityValue = 0; // dpi or -1..-4; 0 leaves the printer's
    bool PrinterChanged = false;        // the last accepted setup chose another printer
    bool Imprimindo = false;            // a print run is in progress
    // The current printer's unprintable margins, twips.
    double PrinterOffsetLeft = 0;
    double PrinterOffsetTop = 0;
    double PrinterMarginRight = 0;
    double PrinterMarginBottom = 0;
};

// Makes PrintDevice the current printer (found ignoring case), forces colour mode, paper source
// and quality, and measures the margins. Does nothing unless the report is ready.
void AplicarImpressora(PrintState& state, qof::printing::Printers& printers,
                       const ReportPaper& report);

// Gives the current printer the report's orientation and paper.
void AplicarPapel(qof::printing::Printers& printers, const ReportPaper& report);

} // namespace qof::app
