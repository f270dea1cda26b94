// Opens the input as a report file and draws every page onto a recording device context, with
// screen and with printer measures: text layout, borders, shapes and picture loading on bytes
// nobody checked. The context only counts what it is asked to do, so that a record drawn
// thousands of times (a border 32767 pixels wide) costs no memory. The first pages are also
// painted for real, onto a small image as the viewer paints them and onto a PDF page at 300 dpi
// with printer measures: a record that costs more than the page it lands on
// (a hatched shape 2^31 - 1 twips wide) shows as a run over the fuzzer's time limit.
#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/gdi/QtDeviceContext.h"
#include "platform/gdi/RecordingDeviceContext.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/app/PagePainter.h"
#include "qofview/reportfile/qvxFile.h"

#include <QBuffer>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

using namespace qof;

class CountingDeviceContext : public gdi::RecordingDeviceContext {
public:
    mutable std::size_t operations = 0;

protected:
    void record(gdi::DeviceCall&&) const override { ++operations; }
    void paintLine(gdi::Point, gdi::Point) override { ++operations; }
    void paintFill(const gdi::Rect&, const gdi::BrushSpec&) override { ++operations; }
    void paintRectangle(const gdi::Rect&) override { ++operations; }
    void paintEllipse(const gdi::Rect&) override { ++operations; }
    void paintPicture(const gdi::Rect&, const QImage&) override { ++operations; }
    void paintText(gdi::Point, std::span<const gdi::TextRun>,
                   const std::optional<gdi::Rect>&) override {
        ++operations;
    }
};

const std::string& inputPath() {
    static const std::string path = "/tmp/fuzz_render-" + std::to_string(::getpid()) + ".qof";
    return path;
}

void drawEveryPage(reportfile::qvxFile& file, bool printer) {
    file.StartDoc(printer);
    CountingDeviceContext dc;
    gdi::DrawingSurface surface(dc, file.PixelWidth(), file.PixelHeight());
    for (std::int64_t page = file.StartPage(); page <= file.EndPage(); ++page) {
        try {
            file.PrintPage(surface, static_cast<std::int32_t>(page));
        } catch (const gdi::SurfaceError&) {
            // A style the surface refuses ends the page; the next one is drawn afresh.
        }
    }
    if (dc.liveObjectCount() > 1) {
        __builtin_trap(); // the surface's own font is the only object left
    }
}

constexpr std::int64_t kPaintedPages = 3;

// The first pages as the viewer paints them at 25 %, over its sheet, onto a small image.
void paintFirstPagesOnImage(reportfile::qvxFile& file) {
    QImage image(160, 220, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    app::PageView view{image.width(), image.height(), 4 * image.width(), 4 * image.height(),
                       app::PageSheet{4 * image.width() * 15.0, 4 * image.height() * 15.0}};
    const std::int64_t last =
        std::min<std::int64_t>(file.EndPage(), file.StartPage() + kPaintedPages - 1);
    for (std::int64_t page = file.StartPage(); page <= last; ++page) {
        try {
            app::paintReportPage(file, static_cast<std::int32_t>(page), painter, view);
        } catch (const gdi::SurfaceError&) {
        }
    }
}

// The first pages with printer measures onto a PDF page at 300 dpi, where hatches are drawn
// line by line.
void paintFirstPagesOnPdf(reportfile::qvxFile& file) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A7));
    QPainter painter(&writer);
    file.StartDoc(true);
    gdi::QtDeviceContext dc(painter);
    gdi::DrawingSurface surface(dc, file.PixelWidth(), file.PixelHeight());
    const std::int64_t last =
        std::min<std::int64_t>(file.EndPage(), file.StartPage() + kPaintedPages - 1);
    for (std::int64_t page = file.StartPage(); page <= last; ++page) {
        try {
            file.PrintPage(surface, static_cast<std::int32_t>(page));
        } catch (const gdi::SurfaceError&) {
        }
    }
}

} // namespace

// Painting text needs the application object fonts come from.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qof::gdi::ensureGuiApplication();
    return 0;
}

// The font library keeps a cache entry per font it is first asked for, for the process's life.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* out = std::fopen(inputPath().c_str(), "wb");
    if (out == nullptr) {
        return 0;
    }
    std::fwrite(data, 1, size, out);
    std::fclose(out);

    printing::MemoryPrinters printers;
    printers.add("Fuzz").setPhysicalOffsets(25, 40);
    reportfile::qvxFile file(printers);
    try {
        file.OpenFile(inputPath());
        drawEveryPage(file, false);
        drawEveryPage(file, true);
        paintFirstPagesOnImage(file);
        paintFirstPagesOnPdf(file);
    } catch (const reportfile::qvxError&) {
    }
    file.CloseFile();
    std::remove(inputPath().c_str());
    return 0;
}
