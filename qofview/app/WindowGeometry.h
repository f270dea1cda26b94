// Where the viewer window goes: the stored geometry when it lies on the screen, else the work
// area. Twips convert to pixels with the screen's twips per pixel.
#pragma once

#include <QRect>
#include <QSize>
#include <optional>

namespace qof::app {

// The window's outer size never goes below this, twips.
inline constexpr double kMinimumWidthTw = 7980;
inline constexpr double kMinimumHeightTw = 4965;

struct StoredGeometry { // twips, as read from the settings
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

struct ScreenMetrics {
    QSize screenPx;                // the whole screen
    std::optional<QRect> workArea; // the screen without panels, pixels; none when unknown
    double twipsPerPixelX = 15;
    double twipsPerPixelY = 15;
};

// The window's outer geometry in pixels at start-up or when it is maximized (stored empty).
QRect startGeometry(const StoredGeometry& stored, const ScreenMetrics& screen);
// The outer geometry that fills the work area, or the whole screen when it is unknown.
QRect workAreaGeometry(const ScreenMetrics& screen);
// The outer size after a resize: at least the minimum.
QSize atLeastMinimum(QSize outer, const ScreenMetrics& screen);

} // namespace qof::app
