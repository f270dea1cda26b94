#include "qofview/app/WindowGeometry.h"

#include "platform/text/NumberText.h"

#include <algorithm>

namespace qof::app {
namespace {

int toPixels(double twips, double twipsPerPixel) {
    return static_cast<int>(qof::text::roundHalfEven(twips / twipsPerPixel));
}

} // namespace

QRect workAreaGeometry(const ScreenMetrics& screen) {
    if (screen.workArea && screen.workArea->isValid()) {
        return *screen.workArea;
    }
    return QRect(QPoint(0, 0), screen.screenPx);
}

QRect startGeometry(const StoredGeometry& stored, const ScreenMetrics& screen) {
    using qof::text::roundHalfEven;
    const double left = roundHalfEven(stored.left);
    const double top = roundHalfEven(stored.top);
    const double width = roundHalfEven(stored.width);
    const double height = roundHalfEven(stored.height);
    const double screenWidth = screen.screenPx.width() * screen.twipsPerPixelX;
    const double screenHeight = screen.screenPx.height() * screen.twipsPerPixelY;
    // A negative size is refused like a zero one.
    const bool onScreen = left >= 0 && top >= 0 && width > 0 && height > 0 &&
                          left + width <= screenWidth && top + height <= screenHeight;
    if (!onScreen) {
        return workAreaGeometry(screen);
    }
    return QRect(toPixels(stored.left, screen.twipsPerPixelX),
                 toPixels(stored.top, screen.twipsPerPixelY),
                 toPixels(stored.width, screen.twipsPerPixelX),
                 toPixels(stored.height, screen.twipsPerPixelY));
}

QSize atLeastMinimum(QSize outer, const ScreenMetrics& screen) {
    return QSize(std::max(outer.width(), toPixels(kMinimumWidthTw, screen.twipsPerPixelX)),
                 std::max(outer.height(), toPixels(kMinimumHeightTw, screen.twipsPerPixelY)));
}

} // namespace qof::app
