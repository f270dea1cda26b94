#include "platform/gdi/DrawingSurface.h"

#include "platform/text/NumberText.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace qof::gdi {
namespace {

// Pixel coordinates stay far inside the 32-bit range so that edges computed from them cannot
// overflow; nothing that far out is visible.
constexpr int kPixelLimit = 1 << 29;

[[noreturn]] void invalidValue() {
    throw SurfaceError(380, "Invalid property value");
}

void requireRange(int value, int low, int high) {
    if (value < low || value > high) {
        invalidValue();
    }
}

} // namespace

void SurfaceFont::changed() {
    m_owner.m_fontDirty = true;
}

void SurfaceFont::setName(const std::u16string& name) {
    if (name.empty()) {
        invalidValue();
    }
    m_spec.name = name;
    changed();
}

void SurfaceFont::setSize(double points) {
    if (!(points > 0 && points <= 2160)) {
        invalidValue();
    }
    m_spec.pointSize = points;
    changed();
}

void SurfaceFont::setBold(bool on) {
    m_spec.bold = on;
    changed();
}
void SurfaceFont::setItalic(bool on) {
    m_spec.italic = on;
    changed();
}
void SurfaceFont::setStrikethrough(bool on) {
    m_spec.strikeOut = on;
    changed();
}
void SurfaceFont::setUnderline(bool on) {
    m_spec.underline = on;
    changed();
}

DrawingSurface::DrawingSurface(DeviceContext& context)
    : DrawingSurface(context, 1440.0 / context.capabilities().pixelsPerInchX,
                     1440.0 / context.capabilities().pixelsPerInchY) {}

DrawingSurface::DrawingSurface(DeviceContext& context, double twipsPerPixelX, double twipsPerPixelY)
    : m_dc(context), m_twipsPerPixelX(twipsPerPixelX), m_twipsPerPixelY(twipsPerPixelY) {
    m_dc.setTextColour(m_foreColor);
    m_dc.setMixMode(MixMode::CopyPen);
}

DrawingSurface::~DrawingSurface() {
    if (m_realizedFont != 0) {
        m_dc.selectObject(DeviceContext::stockObject(StockObject::SystemFont));
        m_dc.deleteObject(m_realizedFont);
    }
}

int DrawingSurface::toPixelsX(double twips) const {
    return std::clamp(text::toInt32HalfEven(twips / m_twipsPerPixelX), -kPixelLimit, kPixelLimit);
}

int DrawingSurface::toPixelsY(double twips) const {
    return std::clamp(text::toInt32HalfEven(twips / m_twipsPerPixelY), -kPixelLimit, kPixelLimit);
}

void DrawingSurface::setForeColor(Colour colour) {
    m_foreColor = colour & 0xFFFFFF;
    m_dc.setTextColour(m_foreColor);
}

void DrawingSurface::setDrawStyle(int style) {
    requireRange(style, 0, 6);
    m_drawStyle = style;
}

void DrawingSurface::setDrawWidth(int pixels) {
    requireRange(pixels, 1, 32767);
    m_drawWidth = pixels;
}

void DrawingSurface::setDrawMode(int mode) {
    requireRange(mode, 1, 16);
    m_drawMode = mode;
    m_dc.setMixMode(static_cast<MixMode>(mode));
}

void DrawingSurface::setFillStyle(int style) {
    requireRange(style, 0, 7);
    m_fillStyle = style;
}

DeviceContext& DrawingSurface::hdc() {
    if (m_fontDirty) {
        const GdiObject font = m_dc.createFont(m_font.m_spec);
        m_dc.selectObject(font);
        if (m_realizedFont != 0) {
            m_dc.deleteObject(m_realizedFont);
        }
        m_realizedFont = font;
        m_fontDirty = false;
    }
    return m_dc;
}

PenSpec DrawingSurface::outlinePen(Colour colour) const {
    static constexpr PenStyle styles[] = {
        PenStyle::Solid,      PenStyle::Dash, PenStyle::Dot,        PenStyle::DashDot,
        PenStyle::DashDotDot, PenStyle::Null, PenStyle::InsideFrame};
    PenStyle style = styles[m_drawStyle];
    // Broken styles exist only for one-pixel lines; wider lines are solid.
    if (m_drawWidth > 1 && m_drawStyle >= 1 && m_drawStyle <= 4) {
        style = PenStyle::Solid;
    }
    return PenSpec{style, m_drawWidth, colour & 0xFFFFFF, PenKind::Cosmetic};
}

BrushSpec DrawingSurface::fillBrush() const {
    if (m_fillStyle == 1) {
        return BrushSpec{BrushKind::Hollow, 0, HatchStyle::Horizontal};
    }
    if (m_fillStyle == 0) {
        return BrushSpec{BrushKind::Solid, m_fillColor, HatchStyle::Horizontal};
    }
    static constexpr HatchStyle hatches[] = {
        HatchStyle::Horizontal,       HatchStyle::Vertical, HatchStyle::UpwardDiagonal,
        HatchStyle::DownwardDiagonal, HatchStyle::Cross,    HatchStyle::DiagonalCross};
    return BrushSpec{BrushKind::Hatched, m_fillColor, hatches[m_fillStyle - 2]};
}

template <typename Draw>
void DrawingSurface::withPenAndBrush(Colour colour, bool filled, Draw&& draw) {
    const GdiObject pen = m_dc.createPen(outlinePen(colour));
    const GdiObject oldPen = m_dc.selectObject(pen);
    GdiObject brush = 0;
    GdiObject oldBrush = 0;
    if (filled) {
        brush = m_dc.createBrush(fillBrush());
        oldBrush = m_dc.selectObject(brush);
    }
    draw();
    if (filled) {
        m_dc.selectObject(oldBrush);
        m_dc.deleteObject(brush);
    }
    m_dc.selectObject(oldPen);
    m_dc.deleteObject(pen);
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, Colour colour) {
    m_dc.note("Line", {x1, y1, x2, y2, double(colour)});
    withPenAndBrush(colour, false, [&] {
        m_dc.moveTo({toPixelsX(x1), toPixelsY(y1)});
        m_dc.lineTo({toPixelsX(x2), toPixelsY(y2)});
    });
    m_currentX = x2;
    m_currentY = y2;
}

void DrawingSurface::Box(double x1, double y1, double x2, double y2, Colour colour) {
    m_dc.note("Box", {x1, y1, x2, y2, double(colour)});
    const int left = toPixelsX(std::min(x1, x2));
    const int top = toPixelsY(std::min(y1, y2));
    const int right = toPixelsX(std::max(x1, x2)) + 1;
    const int bottom = toPixelsY(std::max(y1, y2)) + 1;
    withPenAndBrush(colour, true, [&] { m_dc.rectangle({left, top, right, bottom}); });
    m_currentX = x2;
    m_currentY = y2;
}

void DrawingSurface::CircleStep(double dx, double dy, double radius, Colour colour, double aspect) {
    m_currentX += dx;
    m_currentY += dy;
    m_dc.note("Circle", {m_currentX, m_currentY, radius, double(colour), aspect});
    if (!std::isfinite(aspect) || !std::isfinite(radius)) {
        return;
    }
    aspect = std::abs(aspect);
    radius = std::abs(radius);
    const double rx = aspect < 1 ? radius : radius / aspect;
    const double ry = aspect < 1 ? radius * aspect : radius;
    const Rect box{toPixelsX(m_currentX - rx), toPixelsY(m_currentY - ry),
                   toPixelsX(m_currentX + rx) + 1, toPixelsY(m_currentY + ry) + 1};
    withPenAndBrush(colour, true, [&] { m_dc.ellipse(box); });
}

void DrawingSurface::PaintPicture(const QImage& picture, double x, double y, double width,
                                  double height) {
    m_dc.note("PaintPicture", {x, y, width, height});
    m_dc.drawPicture({toPixelsX(x), toPixelsY(y), toPixelsX(x + width), toPixelsY(y + height)},
                     picture);
}

} // namespace qof::gdi
