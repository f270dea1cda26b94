// The printer conformance suite on the in-memory and the PDF-file printers.
#include "platform/printing/tests/PrinterConformance.h"

#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/MemoryPrinter.h"
#include "platform/printing/PdfPrinter.h"
#include "testsupport/PdfPages.h"

#include <filesystem>
#include <unistd.h>

namespace qof::printing::conformance {
namespace {

struct MemoryBackend {
    std::unique_ptr<PrinterDevice> make() { return std::make_unique<MemoryPrinter>("P"); }
    bool delivered(PrinterDevice& device, int pages) {
        const auto& memory = dynamic_cast<MemoryPrinter&>(device);
        return memory.jobEnded() && !memory.jobKilled() && memory.pagesStarted() == pages &&
               memory.jobName() == "Vendas.qof";
    }
};

// The file appears only when the job ends, with one A4 page per page of the job.
class PdfBackend {
public:
    PdfBackend() { std::filesystem::create_directories(m_folder); }
    ~PdfBackend() { std::filesystem::remove_all(m_folder); }
    PdfBackend(const PdfBackend&) = delete;
    PdfBackend& operator=(const PdfBackend&) = delete;

    std::unique_ptr<PrinterDevice> make() {
        gdi::ensureGuiApplication();
        return std::make_unique<PdfPrinter>(m_output.string());
    }
    bool delivered(PrinterDevice&, int pages) {
        const testsupport::PdfPages pdf = testsupport::pdfPages(m_output);
        EXPECT_TRUE(pdf.readable) << pdf.report;
        EXPECT_EQ(pdf.count, pages) << pdf.report;
        for (const testsupport::PdfPageSize& size : pdf.sizes) {
            EXPECT_NEAR(size.width, 595.28, 0.5) << pdf.report;
            EXPECT_NEAR(size.height, 841.89, 0.5) << pdf.report;
        }
        return pdf.readable && pdf.count == pages &&
               pdf.sizes.size() == static_cast<std::size_t>(pages);
    }

private:
    std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / ("qof-conformance-" + std::to_string(::getpid()));
    std::filesystem::path m_output = m_folder / "out.pdf";
};

using Backends = testing::Types<MemoryBackend, PdfBackend>;
INSTANTIATE_TYPED_TEST_SUITE_P(InProcess, PrinterConformance, Backends);

} // namespace
} // namespace qof::printing::conformance
