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

PdfJobFile::PdfJobFile(const PdfJobLayout& layout) : layout_(layout) {
    std::string pattern = temporaryFolder() + "/qofjobXXXXXX";
    const int fd = mkstemp(pattern.data()); // creates the file with mode 0600
    if (fd < 0) {
        throw PrinterError("cannot create the job's temporary file");
    }
    path_ = pattern;
    if (!file_.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        unlink(path_.c_str());
        throw PrinterError("cannot write the job's temporary file");
    }
    writer_ = std::make_unique<QPdfWriter>(&file_);
    writer_->setTitle(QString::fromStdString(layout.title));
    writer_->setCreator(QStringLiteral("qofview"));
    writer_->setResolution(layout.dpi);
    // The page is the whole sheet; its margins put the painter's origin at the printable area.
    const QSizeF points(layout.widthTwips / kTwipsPerPoint, layout.heightTwips / kTwipsPerPoint);
    const double pointsPerPixel = 72.0 / layout.dpi;
    const QMarginsF margins(layout.offsetX * pointsPerPixel, layout.offsetY * pointsPerPixel, 0, 0);
    QPageLayout page(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait, QMarginsF(), QPageLayout::Point, QMarginsF());
    page.setMode(QPageLayout::StandardMode);
    page.setMargins(margins);
    writer_->setPageLayout(page);
    painter_.begin(writer_.get());
    gdi::DeviceCapabilities capabilities;
    capabilities.pixelsPerInchX = layout.dpi;
    capabilities.pixelsPerInchY = layout.dpi;
    capabilities.physicalOffsetX = layout.offsetX;
    capabilities.physicalOffsetY = layout.offsetY;
    capabilities.widthPixels = layout.printableWidth;
    capabilities.heightPixels = layout.printableHeight;
    context_ = std::make_unique<gdi::QtDeviceContext>(painter_, capabilities);
    const double twipsPerPixel = 1440.0 / layout.dpi;
    surface_ = std::make_unique<gdi::DrawingSurface>(*context_, twipsPerPixel, twipsPerPixel);
}

PdfJobFile::~PdfJobFile() {
    surface_.reset();
    context_.reset();
    if (painter_.isActive()) {
        painter_.end();
    }
    writer_.reset();
    file_.close();
    unlink(path_.c_str());
}

void PdfJobFile::newPage() {
    writer_->newPage();
}

const std::string& PdfJobFile::finish() {
    surface_.reset();
    context_.reset();
    if (painter_.isActive()) {
        painter_.end();
    }
    file_.close();
    return path_;
}

} // namespace qof::printing
