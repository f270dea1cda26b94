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
#include <map>
#include <string>
#include <string_view>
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
    Size measureText(GdiObject font, const FontSpec& desc, std::u16string_view text) const override;
    int averageCharWidth(GdiObject font, const FontSpec& desc) const override;
    void paintLine(Point from, Point to) override;
    void paintFill(const Rect& box, const BrushSpec& brush) override;
    void paintRectangle(const Rect& box) override;
    void paintEllipse(const Rect& box) override;
    void paintPicture(const Rect& box, const QImage& image) override;
    void paintText(Point at, std::span<const TextRun> runs,
                   const std::optional<Rect>& clip) override;
    void mappingChanged() override;

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::u16string_view s) const {
            return std::hash<std::u16string_view>{}(s);
        }
    };
    struct RealizedFont {
        QFont font;
        QFontMetrics metrics;
        // Advances of the texts measured, in device pixels: the formatter measures every line
        // it tries, word by word, and a report repeats its captions and words on every page;
        // each measure shapes the text anew. Short texts only; all fonts' together bounded.
        mutable std::unordered_map<std::u16string, int, TextHash, std::equal_to<>> advances;
    };
    // What makes two fonts draw alike (the escapement turns the painter, not the font).
    struct FontKey {
        std::u16string name;
        int pixels = 0;
        bool bold = false, italic = false, underline = false, strikeOut = false;
        auto operator<=>(const FontKey&) const = default;
    };
    const RealizedFont& realize(GdiObject handle, const FontSpec& desc) const;
    int advanceOf(const RealizedFont& font, std::u16string_view text) const;
    // Sets pen, brush, background and composition for a shape; false when nothing is drawn.
    bool prepareShape(bool withBrush);
    // A geometric pen is one logical pixel wide: under a magnifying mapping the one-pixel rings
    // of a border join into a band instead of falling apart into hairlines.
    bool widensWithMapping(const PenSpec& pen) const;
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
    bool m_magnified = false; // the mapping makes a logical pixel larger than a device pixel
    // Realised fonts by what they look like: a surface makes a new font object for every text
    // record, mostly with a description seen before. Bounded; the last lookup is kept by handle.
    mutable std::map<FontKey, RealizedFont> m_fonts;
    mutable GdiObject m_lastHandle = 0;
    mutable const RealizedFont* m_lastFont = nullptr;
    // What the fonts' kept advances hold, in UTF-16 units with a charge for each entry.
    mutable std::size_t m_keptAdvanceUnits = 0;
};

} // namespace qof::gdi
