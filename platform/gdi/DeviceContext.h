// A device context: the drawing state and operations the report renderer uses, in logical
// pixels (device pixels unless an anisotropic mapping is set). One interface with two
// implementations: QtDeviceContext paints through QPainter onto any paint device;
// RecordingDeviceContext records every call and measures text with a fixed font model.
//
// This class keeps the state (objects, modes, colours, current position, mapping, text
// justification) and lays out text; implementations only measure and paint. Not thread-safe:
// one context belongs to one thread.
#pragma once

#include "platform/gdi/DeviceCall.h"
#include "platform/gdi/DrawingObjects.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/gdi/TextFormatter.h"

#include <optional>
#include <span>
#include <string_view>

class QImage;

namespace qof::gdi {

class DeviceContext {
public:
    virtual ~DeviceContext() = default;
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    // Drawing objects. selectObject returns the previously selected object of the same kind
    // (0 for a handle that names no object); an object that is selected cannot be deleted.
    GdiObject createPen(const PenSpec& pen);
    GdiObject createBrush(const BrushSpec& brush);
    GdiObject createFont(const FontSpec& font);
    static GdiObject stockObject(StockObject which) { return static_cast<GdiObject>(which); }
    GdiObject selectObject(GdiObject object);
    bool deleteObject(GdiObject object);
    int liveObjectCount() const { return m_objects.liveCount(); }
    // The description of the selected font, as it was created.
    FontSpec selectedFont() const;
    PenSpec selectedPen() const;
    BrushSpec selectedBrush() const;

    // Modes and colours; each setter returns the previous value.
    BackgroundMode backgroundMode() const { return m_backgroundMode; }
    BackgroundMode setBackgroundMode(BackgroundMode mode);
    Colour backgroundColour() const { return m_backgroundColour; }
    Colour setBackgroundColour(Colour colour);
    Colour textColour() const { return m_textColour; }
    Colour setTextColour(Colour colour);
    MixMode mixMode() const { return m_mixMode; }
    MixMode setMixMode(MixMode mode);
    GraphicsMode graphicsMode() const { return m_graphicsMode; }
    GraphicsMode setGraphicsMode(GraphicsMode mode);

    // Mapping: with the anisotropic mode a logical point (x, y) lands on the device at
    // (x * viewport.cx / window.cx, y * viewport.cy / window.cy).
    MapMode mapMode() const { return m_mapMode; }
    void setMapMode(MapMode mode);
    Size windowExtent() const { return m_windowExtent; }
    void setWindowExtent(Size extent);
    Size viewportExtent() const { return m_viewportExtent; }
    void setViewportExtent(Size extent);

    // Lines, fills and shapes. lineTo leaves the end point unpainted and moves there; rectangle
    // and ellipse outline with the selected pen and fill with the selected brush.
    Point moveTo(Point to);
    void lineTo(Point to);
    void fillRect(const Rect& box, GdiObject brush);
    void rectangle(const Rect& box);
    void ellipse(const Rect& box);
    // Stretches the image into `box`.
    void drawPicture(const Rect& box, const QImage& image);

    // Text in the selected font and text colour, reference point at the top left. textOut
    // writes one line (no line breaks interpreted), clipped to `clip` when given, spreading the
    // pending justification over the line's blanks.
    Size textExtent(std::u16string_view text) const;
    void textOut(Point at, std::u16string_view text, const std::optional<Rect>& clip);
    // The next textOut calls spread `extra` pixels over `breaks` blanks; 0, 0 ends it.
    void setTextJustification(int extra, int breaks);
    // The formatter: lays the text out in `box` and writes it from the box's top; returns the
    // height of the text. With calculateOnly, draws nothing and sets the box's right and bottom
    // to the extent of the text.
    int drawText(std::u16string_view text, Rect& box, const TextFormat& format);

    virtual DeviceCapabilities capabilities() const = 0;

    // Adds a call of a higher layer (the drawing surface) to the recording; no effect otherwise.
    void note(const char* name, std::initializer_list<double> args,
              std::u16string_view text = {}) const;

protected:
    DeviceContext() = default;

    // The pixel height of a font's character cell at the device's resolution.
    int fontPixelHeight(const FontSpec& font) const;
    GdiObject selectedFontHandle() const { return m_font; }

    // Implementations measure and paint with the state above.
    virtual Size measureText(GdiObject font, const FontSpec& desc,
                             std::u16string_view text) const = 0;
    virtual int averageCharWidth(GdiObject font, const FontSpec& desc) const = 0;
    virtual void paintLine(Point from, Point to) = 0;
    virtual void paintFill(const Rect& box, const BrushSpec& brush) = 0;
    virtual void paintRectangle(const Rect& box) = 0;
    virtual void paintEllipse(const Rect& box) = 0;
    virtual void paintPicture(const Rect& box, const QImage& image) = 0;
    // Runs advance along the baseline, which is turned by the font's escapement.
    virtual void paintText(Point at, std::span<const TextRun> runs,
                           const std::optional<Rect>& clip) = 0;
    virtual void mappingChanged() {}

    // Recording: when enabled every public call is handed to record().
    void setRecording(bool on) { m_recording = on; }
    virtual void record(DeviceCall&&) const {}

private:
    TextFormatter formatter() const;
    std::vector<TextRun> justifiedRuns(std::u16string_view text) const;

    DrawingObjects m_objects;
    GdiObject m_pen = stockObject(StockObject::BlackPen);
    GdiObject m_brush = stockObject(StockObject::WhiteBrush);
    GdiObject m_font = stockObject(StockObject::SystemFont);
    BackgroundMode m_backgroundMode = BackgroundMode::Opaque;
    Colour m_backgroundColour = 0xFFFFFF;
    Colour m_textColour = 0x000000;
    MixMode m_mixMode = MixMode::CopyPen;
    GraphicsMode m_graphicsMode = GraphicsMode::Compatible;
    MapMode m_mapMode = MapMode::Text;
    Size m_windowExtent{1, 1};
    Size m_viewportExtent{1, 1};
    Point m_position;
    int m_justifyExtra = 0;
    int m_justifyBreaks = 0;
    bool m_recording = false;
};

} // namespace qof::gdi
