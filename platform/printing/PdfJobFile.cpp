#include "platform/printing/PdfJobFile.h"

#include "platform/gdi/QtDeviceContext.h"
#include "platform/printing/PrinterDevice.h"

#include <QPageLayout>
#include <QPageSize>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace qof::printing {

namespace {

std::string temporaryFolder() {
    const char* folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

constexpr double kTwipsPerPoint = 20.0;

// A file without a name in `folder`, open for reading and writing: nothing is left behind when
// the process ends, even by kill -9. Where the file system cannot make one, a named file is
// made and its name removed at once. -1 when neither works.
int unnamedFile(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) {
        return fd;
    }
    std::string pattern = folder + "/qofjobXXXXXX";
    const int named = mkostemp(pattern.data(), O_CLOEXEC); // mode 0600
    if (named >= 0) {
        ::unlink(pattern.c_str());
    }
    return named;
}

} // namespace

PdfJobFile::PdfJobFile(const PdfJobLayout& layout) : m_layout(layout) {
    m_fd = unnamedFile(temporaryFolder());
    if (m_fd < 0) {
        throw PrinterError("cannot create the job's temporary file");
    }
    // Readers open the file again through this process's descriptor table.
    m_path = "/proc/self/fd/" + std::to_string(m_fd);
    const int writing = ::dup(m_fd);
    if (writing < 0 || !m_file.open(writing, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (writing >= 0) {
            ::close(writing);
        }
        ::close(m_fd);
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
    ::close(m_fd);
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
