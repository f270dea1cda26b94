#include "qofview/cli/RenderCommand.h"

#include "platform/files/OutputFile.h"
#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/gdi/PageImage.h"
#include "platform/gdi/PngImage.h"
#include "platform/printing/EmptyPrinterList.h"
#include "qofview/app/PagePainter.h"
#include "qofview/cli/Command.h"
#include "qofview/cli/PageRange.h"
#include "qofview/cli/SurfaceErrorReport.h"
#include "qofview/reportfile/PaperSize.h"
#include "qofview/reportfile/qvxFile.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qof::cli {
namespace {

// Screen measures: 96 pixels per inch.
constexpr double kTwipsPerPixel = 15;

struct RenderOptions {
    std::string file;
    std::string output;
    std::optional<std::int32_t> page;
    std::optional<std::int64_t> zoom;
    std::optional<std::int64_t> size; // pixels of the longer side (thumbnails)
    bool sheet = false;
};

int pixels(double twips, double zoom) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel * zoom / 100));
}

// The zoom in percent that draws the paper at the options' scale: --size fits the longer side
// into that many pixels.
double zoomFor(const RenderOptions& o, double widthTw, double heightTw) {
    if (o.size) {
        return *o.size * 100.0 / (std::max(widthTw, heightTw) / kTwipsPerPixel);
    }
    return o.zoom.value_or(100);
}

} // namespace

int runRender(const Arguments& args, std::ostream&, std::ostream& err) {
    const RenderOptions options{args.file(),         *args.text("o"),     args.pageNumber("page"),
                                args.number("zoom"), args.number("size"), args.isSet("sheet")};
    if (options.zoom && options.size) {
        return usageError("render", "--zoom and --size exclude each other", err);
    }
    gdi::ensureGuiApplication();
    printing::EmptyPrinterList noPrinters; // the viewer's screen page: no printable offsets
    reportfile::qvxFile file(noPrinters, kTwipsPerPixel, kTwipsPerPixel);
    try {
        file.OpenFile(options.file);
        const std::int32_t page = options.page.value_or(file.StartPage());
        if (page < file.StartPage() || page > file.EndPage()) {
            throw reportfile::qvxError(reportfile::qvxErrorCode::PageNotFound);
        }
        const double widthTw = file.PaperWidth();
        const double heightTw = file.PaperHeight();
        if (!(widthTw >= kTwipsPerPixel && heightTw >= kTwipsPerPixel &&
              reportfile::isSheetSize(widthTw) && reportfile::isSheetSize(heightTw))) {
            err << "qof: render: the report's paper of " << widthTw << " x " << heightTw
                << " twips cannot be drawn\n";
            return kExitReportError;
        }
        const double zoom = zoomFor(options, widthTw, heightTw);
        const int width = std::max(1, pixels(widthTw, zoom));
        const int height = std::max(1, pixels(heightTw, zoom));
        if (width > kMaxRenderSide || height > kMaxRenderSide) {
            err << "qof: render: the report's paper of " << widthTw << " x " << heightTw
                << " twips cannot be drawn at " << zoom << " %\n";
            return kExitReportError;
        }
        const int logicalWidth = pixels(widthTw, 100);
        const int logicalHeight = pixels(heightTw, 100);
        QImage image = gdi::pageImage(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            qof::app::PageView view{image.width(), image.height(), logicalWidth, logicalHeight,
                                    std::nullopt};
            if (options.sheet) {
                view.sheet = qof::app::PageSheet{logicalWidth * kTwipsPerPixel,
                                                 logicalHeight * kTwipsPerPixel};
            }
            qof::app::paintReportPage(file, page, painter, view);
        }
        const std::optional<std::string> png = gdi::encodePng(image);
        std::string problem = "cannot encode the page";
        if (!png || !files::writeOutput(options.output, *png, &problem)) {
            err << "qof: render: " << problem << '\n';
            return kExitReportError;
        }
    } catch (const reportfile::qvxError& error) {
        return reportError(error, err);
    } catch (const gdi::SurfaceError& error) {
        return reportSurfaceError(error, err);
    }
    return kExitOk;
}

} // namespace qof::cli
