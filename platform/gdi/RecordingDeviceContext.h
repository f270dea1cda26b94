// A device context for tests: records every call (its own and those a drawing surface notes)
// and every primitive it is asked to paint together with the state it would be painted with.
// Text is measured with a fixed font model, independent of installed fonts: the character cell
// is the font's pixel height (points * pixels per inch / 72, halves to even) high and every
// character, the blank included, is half that (remainder dropped) wide.
#pragma once

#include "platform/gdi/DeviceContext.h"

#include <string_view>
#include <vector>

namespace qof::gdi {

enum class DrawingKind { Line, Fill, Rectangle, Ellipse, Picture, Text };

struct Drawing {
    DrawingKind kind = DrawingKind::Line;
    Point from;      // Line
    Point to;        // Line; Text: the reference point
    Rect box;        // Fill, Rectangle, Ellipse, Picture
    PenSpec pen;     // Line, Rectangle, Ellipse
    BrushSpec brush; // Fill (the brush filled with), Rectangle, Ellipse
    BackgroundMode backgroundMode = BackgroundMode::Opaque;
    MixMode mixMode = MixMode::CopyPen;
    std::vector<TextRun> runs; // Text
    std::optional<Rect> clip;  // Text
    FontSpec font;             // Text
    Colour textColour = 0;     // Text
    Size pictureSize;          // Picture: the image's own size
};

class RecordingDeviceContext : public DeviceContext {
public:
    explicit RecordingDeviceContext(DeviceCapabilities capabilities = {});

    DeviceCapabilities capabilities() const override { return m_capabilities; }

    const std::vector<DeviceCall>& calls() const { return m_calls; }
    std::vector<DeviceCall> callsNamed(std::string_view name) const;
    const std::vector<Drawing>& drawings() const { return m_drawings; }
    std::vector<Drawing> drawingsOf(DrawingKind kind) const;
    void clear();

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
    void record(DeviceCall&& call) const override { m_calls.push_back(std::move(call)); }

private:
    Drawing withState(DrawingKind kind) const;

    DeviceCapabilities m_capabilities;
    mutable std::vector<DeviceCall> m_calls;
    std::vector<Drawing> m_drawings;
};

} // namespace qof::gdi
