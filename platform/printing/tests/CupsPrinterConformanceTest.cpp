// The printer conformance suite on a CUPS printer: the raw "Capture" queue of the private
// scheduler, whose jobs land unchanged (the PDF the printer made) in its capture folder.
#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/CupsPrinter.h"
#include "platform/printing/tests/PrinterConformance.h"
#include "testsupport/PdfPages.h"
#include "testsupport/PrivateCupsd.h"

namespace qof::printing::conformance {
namespace {

struct CupsBackend {
    std::unique_ptr<PrinterDevice> make() {
        gdi::ensureGuiApplication();
        auto printer = std::make_unique<CupsPrinter>();
        EXPECT_TRUE(printer->bind("Capture")) << "the private scheduler has no queue Capture";
        return printer;
    }
    bool delivered(PrinterDevice& device, int pages) {
        const int id = dynamic_cast<CupsPrinter&>(device).lastJobId();
        EXPECT_GT(id, 0);
        EXPECT_TRUE(testsupport::waitForIdleQueues());
        const testsupport::PdfPages pdf = testsupport::pdfPages(
            testsupport::cupsdFolder() / "capture" / ("job-" + std::to_string(id) + ".data"));
        EXPECT_EQ(pdf.count, pages) << pdf.report;
        return id > 0 && pdf.count == pages;
    }
};

INSTANTIATE_TYPED_TEST_SUITE_P(PrivateScheduler, PrinterConformance, CupsBackend);

} // namespace
} // namespace qof::printing::conformance
