#include "qofview/app/PagePainter.h"

#include "platform/gdi/QtDeviceContext.h"
#include "qofview/reportfile/qvxFile.h"

#include <QPainter>
#include <cmath>

namespace qof::app {
namespace {

using qof::gdi::rgb;

constexpr qof::gdi::Colour kPaleBlue = rgb(224, 224, 255);
constexpr qof::gdi::Colour kBlue = rgb(0, 0, 255);
constexpr qof::gdi::Colour kWhite = rgb(255, 255, 255);
constexpr int kInsideSolid = 6;
constexpr int kCopyPen = 13;
constexpr int kFillSolid = 0;
constexpr int kFillTransparent = 1;
constexpr int kFillDownwardDiagonal = 5;

} // namespace

void AjustarMapeamento(qof::gdi::DeviceContext& hdc, int deviceWidth, int deviceHeight,
                       int logicalWidth, int logicalHeight) {
    hdc.setMapMode(qof::gdi::MapMode::Anisotropic);
    hdc.setWindowExtent({logicalWidth, logicalHeight});
    hdc.setViewportExtent({deviceWidth, deviceHeight});
}

void DesenharFundoPagina(qof::gdi::DrawingSurface& surface, const PageSheet& sheet) {
    const double px = surface.TwipsPerPixelX();
    const double py = surface.TwipsPerPixelY();
    const double width = sheet.PageWidthTw;
    const double height = sheet.PageHeightTw;

    // Opaque, so that the gaps of the hatch show the white paper.
    surface.hdc().setBackgroundMode(qof::gdi::BackgroundMode::Opaque);
    surface.hdc().setBackgroundColour(kWhite);
    surface.setDrawWidth(1);
    surface.setDrawMode(kCopyPen);
    surface.setDrawStyle(kInsideSolid);
    surface.setFillColor(kPaleBlue);
    surface.setFillStyle(kFillDownwardDiagonal);
    surface.setForeColor(kBlue);
    surface.Box(0, 0, width - px, height - py, kBlue);

    surface.setFillColor(kWhite);
    surface.setFillStyle(kFillSolid);
    const double left = sheet.PrinterOffsetLeft <= 0 ? px : sheet.PrinterOffsetLeft;
    const double top = sheet.PrinterOffsetTop <= 0 ? py : sheet.PrinterOffsetTop;
    double right = width - sheet.PrinterMarginRight;
    if (right >= width - px) {
        right = width - 2 * px;
    }
    double bottom = height - sheet.PrinterMarginBottom;
    if (bottom >= height - py) {
        bottom = height - 2 * py;
    }
    surface.Box(left, top, right, bottom, kPaleBlue);

    // The edge again, unfilled: below 100 percent the printable box can round onto it.
    surface.setFillStyle(kFillTransparent);
    surface.Box(0, 0, width - px, height - py, kBlue);
}

void paintReportPage(qof::reportfile::qvxFile& file, std::int32_t page, QPainter& painter,
                     const PageView& view) {
    // Screen measures, also while a print job has the report on the printer's.
    file.StartDoc(false);
    const double twipsPerPixelX = file.PixelWidth();
    const double twipsPerPixelY = file.PixelHeight();
    // The context measures as the unzoomed screen page: fonts get the screen's pixel sizes and
    // the mapping scales them with everything else.
    qof::gdi::DeviceCapabilities caps = qof::gdi::QtDeviceContext::capabilitiesOf(painter);
    caps.pixelsPerInchX = static_cast<int>(std::lround(1440 / twipsPerPixelX));
    caps.pixelsPerInchY = static_cast<int>(std::lround(1440 / twipsPerPixelY));
    caps.widthPixels = view.logicalWidth;
    caps.heightPixels = view.logicalHeight;
    qof::gdi::QtDeviceContext dc(painter, caps);
    AjustarMapeamento(dc, view.deviceWidth, view.deviceHeight, view.logicalWidth,
                      view.logicalHeight);
    qof::gdi::DrawingSurface surface(dc, twipsPerPixelX, twipsPerPixelY);
    if (view.sheet) {
        DesenharFundoPagina(surface, *view.sheet);
    }
    file.PrintPage(surface, page);
}

} // namespace qof::app
