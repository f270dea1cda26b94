#include "qofview/cli/RenderCommand.h"

#include "platform/files/ReplaceFile.h"
#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/gdi/QtDeviceContext.h"
#include "platform/printing/EmptyPrinterList.h"
#include "qofview/app/PagePainter.h"
#include "qofview/cli/Command.h"
#include "qofview/cli/PageRange.h"
#include "qofview/cli/PaperSize.h"
#include "qofview/cli/PngImage.h"
#include "qofview/cli/SurfaceErrorReport.h"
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
// Largest page picture side in pixels (a sheet of almost 2 m at 800 %).
constexpr double kMaxSide = 60000;

struct RenderOptions {
    std::string file;
    std::string output;
    std::optional<std::int32_t> page;
    std::optional<int> zoom;
    std::optional<int> size; // pixels of the longer side (thumbnails)
    bool sheet = false;
};

std::optional<std::string> parse(const std::vector<std::string>& args, RenderOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "-o" && hasValue) {
            o.output = args[++i];
        } else if (arg == "--page" && hasValue) {
            o.page = parsePageNumber(args[++i]);
            if (!o.page) {
                return "render: --page takes a page number";
            }
        } else if (arg == "--zoom" && hasValue) {
            const auto zoom = parsePageNumber(args[++i]);
            if (!zoom || *zoom < 1 || *zoom > 800) {
                return "render: --zoom takes a percentage from 1 to 800";
            }
            o.zoom = *zoom;
        } else if (arg == "--size" && hasValue) {
            const auto size = parsePageNumber(args[++i]);
            if (!size || *size < 1 || *size > kMaxSide) {
                return "render: --size takes a number of pixels from 1 to 60000";
            }
            o.size = *size;
        } else if (arg == "--sheet") {
            o.sheet = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            return "render: unknown option '" + arg + "'";
        } else if (o.file.empty()) {
            o.file = arg;
        } else {
            return "render: expects one report file";
        }
    }
    if (o.file.empty() || o.output.empty()) {
        return "render: expects a report file and -o OUT.png";
    }
    if (o.zoom && o.size) {
        return "render: --zoom and --size exclude each other";
    }
    return std::nullopt;
}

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

int runRender(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    RenderOptions options;
    if (const auto problem = parse(args, options)) {
        return usageError(*problem, err);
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
        if (!(widthTw >= kTwipsPerPixel && heightTw >= kTwipsPerPixel && isSheetSize(widthTw) &&
              isSheetSize(heightTw))) {
            err << "qof: render: the report's paper of " << widthTw << " x " << heightTw
                << " twips cannot be drawn\n";
            return kExitReportError;
        }
        const double zoom = zoomFor(options, widthTw, heightTw);
        const int width = std::max(1, pixels(widthTw, zoom));
        const int height = std::max(1, pixels(heightTw, zoom));
        if (width > kMaxSide || height > kMaxSide) {
            err << "qof: render: the report's paper of " << widthTw << " x " << heightTw
                << " twips cannot be drawn at " << zoom << " %\n";
            return kExitReportError;
        }
        const int logicalWidth = pixels(widthTw, 100);
        const int logicalHeight = pixels(heightTw, 100);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            gdi::DeviceCapabilities caps = gdi::QtDeviceContext::capabilitiesOf(painter);
            caps.pixelsPerInchX = caps.pixelsPerInchY = 96;
            caps.widthPixels = logicalWidth;
            caps.heightPixels = logicalHeight;
            gdi::QtDeviceContext dc(painter, caps);
            qof::app::AjustarMapeamento(dc, image.width(), image.height(), logicalWidth,
                                        logicalHeight);
            gdi::DrawingSurface surface(dc, kTwipsPerPixel, kTwipsPerPixel);
            if (options.sheet) {
                qof::app::DesenharFundoPagina(
                    surface, {logicalWidth * kTwipsPerPixel, logicalHeight * kTwipsPerPixel});
            }
            file.PrintPage(surface, page);
        }
        const std::optional<std::string> png = encodePng(image);
        std::string problem = "cannot encode the page";
        if (!png || !files::replaceFile(options.output, *png, &problem)) {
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
