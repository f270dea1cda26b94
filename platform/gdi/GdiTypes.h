// Value types of the drawing layer: colours, points, boxes and the descriptions of pens,
// brushes and fonts. Coordinates are logical pixels of the device context (device pixels unless
// a mapping is set); boxes exclude their right and bottom edges.
#pragma once

#include <cstdint>
#include <string>

namespace qof::gdi {

// 0x00BBGGRR, red in the low byte.
using Colour = std::uint32_t;

constexpr Colour rgb(int red, int green, int blue) {
    return static_cast<Colour>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int redOf(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    bool operator==(const Size&) const = default;
};

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;  // exclusive
    int bottom = 0; // exclusive
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Null, InsideFrame };

// Cosmetic pens draw dashes of fixed pixel lengths with flat ends; geometric pens have square
// end caps and bevelled joins.
enum class PenKind { Cosmetic, Geometric };

struct PenSpec {
    PenStyle style = PenStyle::Solid;
    int width = 1; // pixels; 0 draws one pixel wide
    Colour colour = 0;
    PenKind kind = PenKind::Cosmetic;
    bool operator==(const PenSpec&) const = default;
};

enum class HatchStyle {
    Horizontal,
    Vertical,
    DownwardDiagonal, // upper left to lower right
    UpwardDiagonal,   // lower left to upper right
    Cross,
    DiagonalCross
};

enum class BrushKind { Solid, Hollow, Hatched };

struct BrushSpec {
    BrushKind kind = BrushKind::Solid;
    Colour colour = 0xFFFFFF;
    HatchStyle hatch = HatchStyle::Horizontal; // Hatched brushes only
    bool operator==(const BrushSpec&) const = default;
};

struct FontSpec {
    std::u16string name;
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int escapement = 0;  // tenths of a degree, counter-clockwise
    int orientation = 0; // tenths of a degree, counter-clockwise
    bool operator==(const FontSpec&) const = default;
};

enum class BackgroundMode { Transparent = 1, Opaque = 2 };
enum class GraphicsMode { Compatible = 1, Advanced = 2 };
enum class MapMode { Text, Anisotropic };

// Raster mix modes of lines and filled shapes, 1 to 16.
enum class MixMode {
    Black = 1,
    NotMergePen,
    MaskNotPen,
    NotCopyPen,
    MaskPenNot,
    Not,
    XorPen,
    NotMaskPen,
    MaskPen,
    NotXorPen,
    Nop,
    MergeNotPen,
    CopyPen,
    MergePenNot,
    MergePen,
    White
};

struct DeviceCapabilities {
    int pixelsPerInchX = 96;
    int pixelsPerInchY = 96;
    int physicalOffsetX = 0; // unprintable left edge, device pixels
    int physicalOffsetY = 0; // unprintable top edge, device pixels
    int widthPixels = 0;     // drawable area
    int heightPixels = 0;
    bool rasterOperations = false; // mix modes other than copy take effect
};

enum class HorizontalAlignment { Left, Centre, Right };

// Options of the text formatter (DeviceContext::drawText).
struct TextFormat {
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    bool wordBreak = false;     // break lines at blanks where the box width is reached
    bool expandTabs = false;    // tab stops every eight average character widths
    bool calculateOnly = false; // draw nothing; set the box's right and bottom to the extent
    bool noClip = false;
};

} // namespace qof::gdi
