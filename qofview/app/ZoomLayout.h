// Sizes of the zoomed page and the scroll ranges of the background around it, in screen pixels.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace qof::app {

// Gap between the background's edges and the unscrolled page, pixels.
inline constexpr int kPageMargin = 6;
// Index of the fit-to-width entry of the zoom list.
inline constexpr int kZoomFitWidth = 6;
inline constexpr int kZoomMin = 10;
inline constexpr int kZoomMax = 800;

// The zoom list entries, fit-to-width last with the given caption.
QStringList zoomListEntries(const QString& fitWidthCaption);

struct ZoomRequest {
    std::int16_t zoom = 0; // percent; 0 takes the list's selection or the typed text
    int listIndex = -1;    // selected zoom list entry, -1 when the box holds a typed text
    QString boxText;       // the zoom box's text
    int pageWidthPx = 0;   // the paper at 100 percent
    int pageHeightPx = 0;
    int backgroundWidth = 0; // inner size of the background, pixels
    int backgroundHeight = 0;
    int vScrollWidth = 0; // width of a vertical scroll bar, pixels
};

struct ZoomGeometry {
    int width = 0; // page picture, pixels
    int height = 0;
    int smallStep = 0; // scroll bars' small and large changes, pixels
    int largeStep = 0;
    int horizontalExcess = 0; // how much the page and its margins exceed the background
    int verticalExcess = 0;
    int horizontalMax = 0; // Max to write to each bar
    int verticalMax = 0;
    bool horizontalBar = false; // whether each bar is shown
    bool verticalBar = false;
};

ZoomGeometry computeZoom(const ZoomRequest& request);

// The zoom that shows the whole page, `pageWidthPx` x `pageHeightPx` at 100 %, with its margins
// in a background of `backgroundWidth` x `backgroundHeight` pixels: whole percent, 10..800.
std::int16_t fitPageZoom(int pageWidthPx, int pageHeightPx, int backgroundWidth,
                         int backgroundHeight);
// The zoom typed in the box, as Enter applies it: limited to 10..800 percent.
std::int16_t typedZoom(const QString& boxText);
// The zoom + or - steps to from the box's text: 10 percent more or less, or nothing when that
// leaves 10..800 percent. A text that starts with no number (the fit entry) steps from
// `zoomInUse`, the percentage the page is shown at.
std::optional<std::int16_t> steppedZoom(const QString& boxText, bool zoomIn, int zoomInUse);
// The box's text for a zoom: "75%".
QString zoomText(int zoom);

} // namespace qof::app
