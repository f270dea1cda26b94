// A device context painting through a QPainter on any paint device (QImage, widget, QPrinter,
// QPdfWriter). The painter is the caller's: it stays active for the context's lifetime. Mix
// modes other than copy take effect where the paint engine has raster operations (QImage in
// RGB32, the screen); on vector devices everything is drawn in copy mode. Hatches and dashes keep
// their screen size on devices of a higher resolution.
#pragma once

#include "platform/gdi/DeviceContext.h"

#include <QFont>
#include <QFontMetrics>
#include <QTransform>
#include <unordered_map>

class QPainter;
class QPaintDevice;
class QPainterPath;

namespace qof::gdi {

class QtDeviceContext : public DeviceContext {
public:
    // Capabilities are read from the painter's device: its logical resolution, its size, and
    // whether its engine has raster operations; physical offsets are 0.
    explicit QtDeviceContext(QPainter& painter);
    QtDeviceContext(QPainter& painter, DeviceCapabilities capabilities);

    DeviceCapabilities capabilities() const override { return m_capabilities; }
    static DeviceCapabilities capabilitiesOf(QPainter& painter);

    QPainter& painter() { return m_painter; }

protected:
    Size measureText(GdiObject font, const FontSpec& spec, std::u16string_view text) const override;
    int averageCharWidth(GdiObject font, const FontSpec& spec) const override;
    void paintLine(Point from, Point to) override;
    void paintFill(const Rect& box, const BrushSpec& brush) override;
    void paintRectangle(const Rect& box) override;
    void paintEllipse(const Rect& box) override;
    void paintPicture(const Rect& box, const QImage& image) override;
    void paintText(Point at, std::span<const TextRun> runs,
                   const std::optional<Rect>& clip) override;
    void mappingChanged() override;
    void objectDeleted(GdiObject object) override { m_fonts.erase(object); }

private:
    struct RealizedFont {
        QFont font;
        QFontMetrics metrics;
    };
    const RealizedFont& realize(GdiObject handle, const FontSpec& spec) const;
    // Sets pen, brush, background and composition for a shape; false when nothing is drawn.
    bool prepareShape(bool withBrush);
    void resetComposition();
    void paintShape(const Rect& box, bool ellipse);
    bool hatchesAsLines(const BrushSpec& brush) const;
    void fillWithHatch(const QPainterPath& area, const BrushSpec& brush);

    QPainter& m_painter;
    DeviceCapabilities m_capabilities;
    QTransform m_baseTransform;
    // Hatch spacing and dash lengths are screen pixels (96 per inch), scaled on devices of a
    // higher resolution so that printed patterns look as they do on screen.
    double m_patternScale;
    mutable std::unordered_map<GdiObject, RealizedFont> m_fonts;
};

} // namespace qof::gdi
