#include "platform/printing/PdfPrinter.h"

#include "platform/printing/PaperCodes.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cmath>

namespace qof::printing {

PdfPrinter::PdfPrinter(std::string outputPath, int dotsPerInch)
    : m_outputPath(std::move(outputPath)), m_dpi(dotsPerInch) {}

PdfPrinter::~PdfPrinter() = default;

void PdfPrinter::setPaperSize(std::int16_t code) {
    const std::optional<std::string> media = mediaForPaperCode(code);
    const std::optional<MediaSize> size = media ? mediaSize(*media) : std::nullopt;
    if (size) {
        const double shorter = std::min(size->widthTwips, size->heightTwips);
        const double longer = std::max(size->widthTwips, size->heightTwips);
        m_width = m_orientation == 2 ? longer : shorter;
        m_height = m_orientation == 2 ? shorter : longer;
    }
    m_paperSize = code;
}

void PdfPrinter::setWidth(double twips) {
    if (!(twips > 0 && std::isfinite(twips))) {
        throw PrinterError("paper width out of range");
    }
    m_width = twips;
}

void PdfPrinter::setHeight(double twips) {
    if (!(twips > 0 && std::isfinite(twips))) {
        throw PrinterError("paper height out of range");
    }
    m_height = twips;
}

void PdfPrinter::setOrientation(std::int16_t value) {
    if (value != 1 && value != 2) {
        throw PrinterError("orientation out of range");
    }
    if (value != m_orientation) {
        std::swap(m_width, m_height);
        m_orientation = value;
    }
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
    layout.widthTwips = m_width;
    layout.heightTwips = m_height;
    layout.dpi = m_dpi;
    layout.printableWidth = static_cast<int>(std::lround(m_width / twipsPerPixelX()));
    layout.printableHeight = static_cast<int>(std::lround(m_height / twipsPerPixelY()));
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
    QFile finished(QString::fromStdString(job->finish()));
    QSaveFile output(QString::fromStdString(m_outputPath));
    if (!finished.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly) ||
        output.write(finished.readAll()) < 0 || !output.commit()) {
        throw PrinterError("cannot write " + m_outputPath);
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
