#include "qofview/reportexport/PageDrawing.h"

#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/gdi/PngImage.h"
#include "platform/gdi/QtDeviceContext.h"
#include "qofview/reportfile/RecordDrawing.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

namespace qof::reportexport {

namespace {

constexpr double kTwipsPerPixel = 15;
// A sheet of almost 16 m at 96 dpi: larger papers are not drawn.
constexpr std::int32_t kMaxSide = 60000;

} // namespace

std::optional<PageDrawing> paintDrawing(const std::vector<PageRecord>& records,
                                        const std::vector<std::u16string>& names,
                                        const DrawingSettings& settings) {
    if (records.empty() || settings.widthPixels < 1 || settings.heightPixels < 1 ||
        settings.widthPixels > kMaxSide || settings.heightPixels > kMaxSide) {
        return std::nullopt;
    }
    gdi::ensureGuiApplication();
    QImage image(settings.widthPixels, settings.heightPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        gdi::DeviceCapabilities caps = gdi::QtDeviceContext::capabilitiesOf(painter);
        caps.pixelsPerInchX = caps.pixelsPerInchY = 96;
        caps.widthPixels = settings.widthPixels;
        caps.heightPixels = settings.heightPixels;
        gdi::QtDeviceContext dc(painter, caps);
        gdi::DrawingSurface surface(dc, kTwipsPerPixel, kTwipsPerPixel);
        // Pictures that have a box are not drawn here.
        reportfile::RecordDrawing drawing(
            surface,
            reportfile::PageMeasures{settings.marginLeft, settings.marginTop, kTwipsPerPixel,
                                     kTwipsPerPixel},
            names, [](const reportfile::ImageRecord&) { return std::optional<std::string>(); });
        for (const PageRecord& record : records) {
            try {
                std::visit(
                    [&drawing](const auto& r) {
                        using R = std::decay_t<decltype(r)>;
                        if constexpr (std::is_same_v<R, reportfile::TextRecord>) {
                            drawing.DrawTextRecord(r);
                        } else if constexpr (std::is_same_v<R, reportfile::ImageRecord>) {
                            drawing.DrawImageRecord(r);
                        } else if constexpr (std::is_same_v<R, reportfile::LineRecord>) {
                            drawing.DrawLineRecord(r);
                        } else {
                            drawing.DrawShapeRecord(r);
                        }
                    },
                    record);
            } catch (const gdi::SurfaceError&) {
                break; // as on the page, where such a record ends the drawing
            }
        }
        painter.setClipping(false);
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        for (const PixelRect& r : settings.clear) {
            const QRect area = QRect(QPoint(int(std::clamp<std::int64_t>(r.left, 0, kMaxSide)),
                                            int(std::clamp<std::int64_t>(r.top, 0, kMaxSide))),
                                     QPoint(int(std::clamp<std::int64_t>(r.right, 0, kMaxSide)),
                                            int(std::clamp<std::int64_t>(r.bottom, 0, kMaxSide))))
                                   .adjusted(0, 0, -1, -1);
            painter.fillRect(area, Qt::transparent);
        }
    }
    // The extent of what was painted (the paper's white made transparent first, for a workbook).
    int right = 0, bottom = 0;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (settings.whiteIsPaper) {
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] == 0xFFFFFFFFu) {
                    line[x] = 0;
                }
            }
        }
        int last = image.width();
        while (last > 0 && line[last - 1] == 0) {
            --last;
        }
        if (last > 0) {
            right = std::max(right, last);
            bottom = y + 1;
        }
    }
    if (right == 0) {
        return std::nullopt;
    }
    std::optional<std::string> png = gdi::encodePng(image.copy(0, 0, right, bottom));
    if (!png) {
        return std::nullopt;
    }
    return PageDrawing{std::move(*png), right, bottom};
}

} // namespace qof::reportexport
