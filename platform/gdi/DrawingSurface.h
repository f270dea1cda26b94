// A drawing surface in twips over a device context: the current point, line style, width and
// mix mode, fill, font and colours, and the Line, Circle and PaintPicture operations. Twips
// convert to the context's logical pixels with the surface's twips per pixel (1440 / the
// context's pixels per inch unless given), to the nearest pixel, halves to even.
//
// Setting a value the surface does not accept throws SurfaceError (number 380) and keeps the
// old value. The font is realised and selected into the context when hdc() is next read or
// text is drawn; the surface owns that font and the pens and brushes it draws with, so the
// context's count of live objects does not grow as it draws.
#pragma once

#include "platform/gdi/DeviceContext.h"

#include <stdexcept>
#include <string>

class QImage;

namespace qof::gdi {

class SurfaceError : public std::runtime_error {
public:
    SurfaceError(int number, const std::string& description)
        : std::runtime_error(description), m_number(number) {}
    int number() const { return m_number; }

private:
    int m_number;
};

class DrawingSurface;

// The surface's Font: every property set selects the resulting font into the context.
class SurfaceFont {
public:
    const std::u16string& Name() const { return m_spec.name; }
    void setName(const std::u16string& name); // an empty name is refused
    double Size() const { return m_spec.pointSize; }
    void setSize(double points); // above 0 and up to 2160 points
    bool Bold() const { return m_spec.bold; }
    void setBold(bool on);
    bool Italic() const { return m_spec.italic; }
    void setItalic(bool on);
    bool Strikethrough() const { return m_spec.strikeOut; }
    void setStrikethrough(bool on);
    bool Underline() const { return m_spec.underline; }
    void setUnderline(bool on);

private:
    friend class DrawingSurface;
    explicit SurfaceFont(DrawingSurface& owner) : m_owner(owner) {}
    void changed();

    DrawingSurface& m_owner;
    FontSpec m_spec{u"Arial", 10, false, false, false, false, 0, 0};
};

class DrawingSurface {
public:
    explicit DrawingSurface(DeviceContext& context);
    DrawingSurface(DeviceContext& context, double twipsPerPixelX, double twipsPerPixelY);
    ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    double TwipsPerPixelX() const { return m_twipsPerPixelX; }
    double TwipsPerPixelY() const { return m_twipsPerPixelY; }

    double CurrentX() const { return m_currentX; }
    void setCurrentX(double twips) { m_currentX = twips; }
    double CurrentY() const { return m_currentY; }
    void setCurrentY(double twips) { m_currentY = twips; }

    Colour ForeColor() const { return m_foreColor; }
    void setForeColor(Colour colour); // also the text colour of the context
    int DrawStyle() const { return m_drawStyle; }
    void setDrawStyle(int style); // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot,
                                  // 5 invisible, 6 inside solid
    int DrawWidth() const { return m_drawWidth; }
    void setDrawWidth(int pixels); // 1 to 32767
    int DrawMode() const { return m_drawMode; }
    void setDrawMode(int mode); // mix modes 1 to 16
    Colour FillColor() const { return m_fillColor; }
    void setFillColor(Colour colour) { m_fillColor = colour & 0xFFFFFF; }
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style); // 0 solid, 1 transparent, 2 to 7 hatches

    SurfaceFont& Font() { return m_font; }

    // The context for direct drawing, with the surface's font selected.
    DeviceContext& hdc();

    // Lines in the given colour and the surface's style, width and mix mode. Each leaves the
    // current point at its end.
    void Line(double x1, double y1, double x2, double y2, Colour colour);
    void LineTo(double x, double y, Colour colour) { Line(m_currentX, m_currentY, x, y, colour); }
    void LineStep(double dx, double dy, Colour colour) {
        LineTo(m_currentX + dx, m_currentY + dy, colour);
    }
    // A box with both corners inside, outlined in the colour, filled by FillStyle/FillColor.
    void Box(double x1, double y1, double x2, double y2, Colour colour);
    void BoxStep(double dx, double dy, Colour colour) {
        Box(m_currentX, m_currentY, m_currentX + dx, m_currentY + dy, colour);
    }
    // A circle or ellipse centred at the current point moved by (dx, dy), which becomes the
    // current point. aspect = height / width: below 1 the radius is the horizontal one.
    void CircleStep(double dx, double dy, double radius, Colour colour, double aspect = 1.0);
    void PaintPicture(const QImage& picture, double x, double y, double width, double height);

    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;

private:
    friend class SurfaceFont;
    PenSpec outlinePen(Colour colour) const;
    BrushSpec fillBrush() const;
    // Draws with a pen and brush of its own selected, then restores and deletes them.
    template <typename Draw> void withPenAndBrush(Colour colour, bool filled, Draw&& draw);

    DeviceContext& m_dc;
    double m_twipsPerPixelX;
    double m_twipsPerPixelY;
    double m_currentX = 0;
    double m_currentY = 0;
    Colour m_foreColor = 0;
    int m_drawStyle = 0;
    int m_drawWidth = 1;
    int m_drawMode = 13;
    Colour m_fillColor = 0;
    int m_fillStyle = 1;
    SurfaceFont m_font{*this};
    GdiObject m_realizedFont = 0;
    bool m_fontDirty = true;
};

} // namespace qof::gdi
