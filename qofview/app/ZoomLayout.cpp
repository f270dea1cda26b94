#include "qofview/app/ZoomLayout.h"

#include "platform/text/NumberText.h"
#include "qofview/app/NumberEntry.h"

#include <algorithm>
#include <cmath>

namespace qof::app {
namespace {

struct ZoomEntry {
    const char* caption;
    int numerator; // page size = paper size * numerator / denominator
    int denominator;
    int smallStep;
    int largeStep;
};

constexpr ZoomEntry kZoomList[] = {
    {"50%", 1, 2, 5, 50},    {"75%", 2, 3, 5, 50},    {"100%", 1, 1, 10, 200},
    {"125%", 5, 4, 20, 400}, {"150%", 3, 2, 20, 400}, {"200%", 2, 1, 20, 400},
};
constexpr int kFitSmallStep = 10;
constexpr int kFitLargeStep = 200;

int rounded(double value) {
    return static_cast<int>(qof::text::roundHalfEven(value));
}

// The zoom a typed text gives when no list entry is selected: 100 for no number.
std::int16_t zoomOfUnconfirmedText(const QString& boxText) {
    const std::int16_t zoom = leadingInt16(boxText);
    return zoom == 0 ? 100 : std::clamp<std::int16_t>(zoom, kZoomMin, kZoomMax);
}

} // namespace

QStringList zoomListEntries(const QString& fitWidthCaption) {
    QStringList entries;
    for (const ZoomEntry& entry : kZoomList) {
        entries << QString::fromLatin1(entry.caption);
    }
    entries << fitWidthCaption;
    return entries;
}

ZoomGeometry computeZoom(const ZoomRequest& request) {
    const int W = request.pageWidthPx;
    const int H = request.pageHeightPx;
    ZoomGeometry g;
    int zoom = request.zoom;
    if (zoom == 0) {
        if (request.listIndex >= 0 && request.listIndex < kZoomFitWidth) {
            const ZoomEntry& entry = kZoomList[request.listIndex];
            g.width = rounded(static_cast<double>(W) * entry.numerator / entry.denominator);
            g.height = rounded(static_cast<double>(H) * entry.numerator / entry.denominator);
            g.smallStep = entry.smallStep;
            g.largeStep = entry.largeStep;
        } else if (request.listIndex == kZoomFitWidth) {
            g.width = request.backgroundWidth - 2 * kPageMargin - request.vScrollWidth;
            g.height = W > 0 ? rounded(static_cast<double>(g.width) * H / W) : 0;
            g.smallStep = kFitSmallStep;
            g.largeStep = kFitLargeStep;
        } else {
            zoom = zoomOfUnconfirmedText(request.boxText);
        }
    }
    if (zoom > 0) {
        const double f = zoom / 100.0;
        g.width = rounded(W * f);
        g.height = rounded(H * f);
        g.smallStep = rounded(10 * f);
        g.largeStep = rounded(200 * f);
    }

    const int v = g.height + 2 * kPageMargin - request.backgroundHeight;
    const int u = g.width + 2 * kPageMargin - request.backgroundWidth;
    g.verticalExcess = v;
    g.horizontalExcess = u;
    if (u > 0 && v > 0) {
        g.verticalMax = v + request.vScrollWidth;
        g.horizontalMax = u + request.vScrollWidth;
    } else if (u > 0) {
        g.horizontalMax = u;
    } else if (v > 0) {
        g.verticalMax = v;
    } else {
        g.verticalMax = v;
        g.horizontalMax = u;
    }
    g.horizontalBar = u > 0;
    g.verticalBar = v > 0;
    return g;
}

std::int16_t fitPageZoom(int pageWidthPx, int pageHeightPx, int backgroundWidth,
                         int backgroundHeight) {
    if (pageWidthPx <= 0 || pageHeightPx <= 0) {
        return 100;
    }
    const double across = (backgroundWidth - 2 * kPageMargin) * 100.0 / pageWidthPx;
    const double down = (backgroundHeight - 2 * kPageMargin) * 100.0 / pageHeightPx;
    const double zoom = std::floor(std::min(across, down));
    return static_cast<std::int16_t>(std::clamp<double>(zoom, kZoomMin, kZoomMax));
}

std::int16_t typedZoom(const QString& boxText) {
    return std::clamp<std::int16_t>(leadingInt16(boxText), kZoomMin, kZoomMax);
}

std::optional<std::int16_t> steppedZoom(const QString& boxText, bool zoomIn, int zoomInUse) {
    const QString text = boxText.trimmed();
    const bool number =
        !text.isEmpty() && (text[0].isDigit() || text[0] == QLatin1Char('.') ||
                            text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+'));
    const int from = number ? leadingInt16(boxText) : zoomInUse;
    const int zoom = from + (zoomIn ? 10 : -10);
    if (zoom < kZoomMin || zoom > kZoomMax) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(zoom);
}

QString zoomText(int zoom) {
    return QString::number(zoom) + QLatin1Char('%');
}

} // namespace qof::app
