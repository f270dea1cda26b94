#include "platform/printing/PdfJobFile.h"

#include "platform/gdi/QtDeviceContext.h"
#include "platform/printing/PrinterDevice.h"

#include <QPageLayout>
#include <QPageSize>
#include <cstdlib>
#include <unistd.h>

namespace qof::printing {

namespace {

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

constexpr double kTwipsPerPoint = 20.0;

} // namespace

PdfJobFile::PdfJobFile(const PdfJobLayout& layout) : m_layout(layout) {
    std::string pattern = temporaryFolder() + "/qofjobXXXXXX";
    const int fd = mkstemp(pattern.data()); // creates the file with mode 0600
    if (fd < 0) {
        throw PrinterError("cannot create the job's temporary file");
    }
    m_path = pattern;
    if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        unlink(m_path.c_str());
        throw PrinterError("cannot write the job's temporary file");
    }
    m_writer = std::make_unique<QPdfWriter>(&m_file);
    m_writer->setTitle(QString::fromStdString(layout.title));
    m_writer->setCreator(QStringLiteral("qofview"));
    m_writer->setResolution(layout.dpi);
    // The page is the whole sheet; its margins put the painter's origin at the printable area.
    const QSizeF points(layout.widthTwips / kTwipsPerPoint, layout.heightTwips / kTwipsPerPoint);
    const double pointsPerPixel = 72.0 / layout.dpi;
    const QMarginsF margins(layout.offsetX * pointsPerPixel, layout.offsetY * pointsPerPixel, 0, 0);
    QPageLayout page(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());
    page.setMode(QPageLayout::StandardMode);
    page.setMargins(margins);
    m_writer->setPageLayout(page);
    m_painter.begin(m_writer.get());
    gdi::DeviceCapabilities capabilities;
    capabilities.pixelsPerInchX = layout.dpi;
    capabilities.pixelsPerInchY = layout.dpi;
    capabilities.physicalOffsetX = layout.offsetX;
    capabilities.physicalOffsetY = layout.offsetY;
    capabilities.widthPixels = layout.printableWidth;
    capabilities.heightPixels = layout.printableHeight;
    m_context = std::make_unique<gdi::QtDeviceContext>(m_painter, capabilities);
    const double twipsPerPixel = 1440.0 / layout.dpi;
    m_surface = std::make_unique<gdi::DrawingSurface>(*m_context, twipsPerPixel, twipsPerPixel);
}

PdfJobFile::~PdfJobFile() {
    m_surface.reset();
    m_context.reset();
    if (m_painter.isActive()) {
        m_painter.end();
    }
    m_writer.reset();
    m_file.close();
    unlink(m_path.c_str());
}

void PdfJobFile::newPage() {
    m_writer->newPage();
}

const std::string& PdfJobFile::finish() {
    m_surface.reset();
    m_context.reset();
    if (m_painter.isActive()) {
        m_painter.end();
    }
    m_file.close();
    return m_path;
}

} // namespace qof::printing
