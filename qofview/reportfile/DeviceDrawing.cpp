#include "qofview/reportfile/DeviceDrawing.h"

namespace qof::reportfile {

using gdi::BackgroundMode;

void FundoTransparente(gdi::DeviceContext& dc, bool transparent) {
    const BackgroundMode mode = dc.backgroundMode();
    if ((mode == BackgroundMode::Transparent) == transparent) {
        return;
    }
    dc.setBackgroundMode(mode == BackgroundMode::Opaque ? BackgroundMode::Transparent
                                                        : BackgroundMode::Opaque);
}

void PreencherRetangulo(gdi::DeviceContext& dc, const gdi::Rect& box, gdi::Colour colour) {
    const gdi::GdiObject brush = dc.createBrush({gdi::BrushKind::Solid, colour, {}});
    dc.fillRect(box, brush);
    dc.deleteObject(brush);
}

void DesenharLinha(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2) {
    dc.moveTo({x1, y1});
    dc.lineTo({x2, y2});
}

int EstiloCaneta(int borderStyle) {
    switch (borderStyle) {
    case 0:
    case 1:
    case 2:
        return borderStyle;
    case 4:
        return 3;
    default:
        return 6;
    }
}

gdi::GdiObject CriarCaneta(gdi::DeviceContext& dc, int penStyle, int width, gdi::Colour colour) {
    gdi::PenStyle style = gdi::PenStyle::Solid;
    switch (penStyle) {
    case 1:
        style = gdi::PenStyle::Dash;
        break;
    case 2:
        style = gdi::PenStyle::Dot;
        break;
    case 3:
        style = gdi::PenStyle::DashDot;
        break;
    default:
        break;
    }
    return dc.createPen({style, width, colour, gdi::PenKind::Geometric});
}

void DesenharBorda(gdi::DeviceContext& dc, gdi::Rect& box, int sides, int width, gdi::Colour colour,
                   int penStyle) {
    const gdi::GdiObject pen = CriarCaneta(dc, penStyle, 1, colour);
    const gdi::GdiObject previous = dc.selectObject(pen);
    const bool top = (sides & 1) != 0;
    const bool left = (sides & 2) != 0;
    const bool right = (sides & 4) != 0;
    const bool bottom = (sides & 8) != 0;
    for (int ring = 0; ring < width; ++ring) {
        if (top) {
            DesenharLinha(dc, box.left, box.top, box.right - 1, box.top);
        }
        if (right) {
            DesenharLinha(dc, box.right - 1, box.top, box.right - 1, box.bottom - 1);
        }
        if (bottom) {
            DesenharLinha(dc, box.right - 1, box.bottom - 1, box.left, box.bottom - 1);
        }
        if (left) {
            DesenharLinha(dc, box.left, box.bottom - 1, box.left, box.top);
        }
        box.top += top ? 1 : 0;
        box.right -= right ? 1 : 0;
        box.bottom -= bottom ? 1 : 0;
        box.left += left ? 1 : 0;
    }
    dc.selectObject(previous);
    dc.deleteObject(pen);
}

} // namespace qof::reportfile
