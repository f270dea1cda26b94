#include "platform/printing/PdfPrinter.h"

#include "platform/files/OutputFile.h"
#include "platform/printing/PaperCodes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace qof::printing {

PdfPrinter::PdfPrinter(std::string outputPath, int dotsPerInch)
    : m_outputPath(std::move(outputPath)), m_dpi(dotsPerInch) {}

PdfPrinter::~PdfPrinter() = default;

void PdfPrinter::setPaperSize(std::int16_t code) {
    const std::optional<std::string> media = mediaForPaperCode(code);
    const std::optional<MediaSize> size = media ? mediaSize(*media) : std::nullopt;
    std::optional<PaperSize> known;
    if (size) {
        known = PaperSize{std::min(size->widthTwips, size->heightTwips),
                          std::max(size->widthTwips, size->heightTwips)};
    }
    m_paper.setPaperSize(code, known);
}

void PdfPrinter::setCopies(std::int16_t copies) {
    if (copies != 1) {
        throw PrinterError("a PDF file holds one copy");
    }
}

void PdfPrinter::startPage(const std::string& documentName) {
    if (m_job) {
        return;
    }
    PdfJobLayout layout;
    layout.widthTwips = width();
    layout.heightTwips = height();
    layout.dpi = m_dpi;
    layout.printableWidth = static_cast<int>(std::lround(width() / twipsPerPixelX()));
    layout.printableHeight = static_cast<int>(std::lround(height() / twipsPerPixelY()));
    layout.title = documentName;
    m_job = std::make_unique<PdfJobFile>(layout);
    m_pages = 1;
}

void PdfPrinter::requireJob() const {
    if (!m_job) {
        throw PrinterError("no print job is open");
    }
}

void PdfPrinter::newPage() {
    requireJob();
    m_job->newPage();
    ++m_pages;
}

void PdfPrinter::endDoc() {
    requireJob();
    const std::unique_ptr<PdfJobFile> job = std::move(m_job);
    std::ifstream finished(job->finish(), std::ios::binary);
    const std::string pdf{std::istreambuf_iterator<char>(finished),
                          std::istreambuf_iterator<char>()};
    std::string error;
    if (!finished || pdf.empty() || !files::writeOutput(m_outputPath, pdf, &error)) {
        throw PrinterError("cannot write " + m_outputPath + (error.empty() ? "" : ": " + error));
    }
}

void PdfPrinter::killDoc() {
    m_job.reset();
}

gdi::DrawingSurface& PdfPrinter::surface() {
    requireJob();
    return m_job->surface();
}

} // namespace qof::printing
