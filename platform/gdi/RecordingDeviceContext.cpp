#include "platform/gdi/RecordingDeviceContext.h"

#include <QImage>
#include <algorithm>

namespace qof::gdi {

RecordingDeviceContext::RecordingDeviceContext(DeviceCapabilities capabilities)
    : m_capabilities(capabilities) {
    setRecording(true);
}

std::vector<DeviceCall> RecordingDeviceContext::callsNamed(std::string_view name) const {
    std::vector<DeviceCall> out;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(out),
                 [name](const DeviceCall& c) { return c.name == name; });
    return out;
}

std::vector<Drawing> RecordingDeviceContext::drawingsOf(DrawingKind kind) const {
    std::vector<Drawing> out;
    std::copy_if(m_drawings.begin(), m_drawings.end(), std::back_inserter(out),
                 [kind](const Drawing& d) { return d.kind == kind; });
    return out;
}

void RecordingDeviceContext::clear() {
    m_calls.clear();
    m_drawings.clear();
}

Size RecordingDeviceContext::measureText(GdiObject, const FontSpec& desc,
                                         std::u16string_view text) const {
    const int height = fontPixelHeight(desc);
    return {static_cast<int>(text.size()) * (height / 2), height};
}

int RecordingDeviceContext::averageCharWidth(GdiObject, const FontSpec& desc) const {
    return fontPixelHeight(desc) / 2;
}

Drawing RecordingDeviceContext::withState(DrawingKind kind) const {
    Drawing d;
    d.kind = kind;
    d.pen = selectedPen();
    d.brush = selectedBrush();
    d.backgroundMode = backgroundMode();
    d.mixMode = mixMode();
    return d;
}

void RecordingDeviceContext::paintLine(Point from, Point to) {
    Drawing d = withState(DrawingKind::Line);
    d.from = from;
    d.to = to;
    m_drawings.push_back(std::move(d));
}

void RecordingDeviceContext::paintFill(const Rect& box, const BrushSpec& brush) {
    Drawing d = withState(DrawingKind::Fill);
    d.box = box;
    d.brush = brush;
    m_drawings.push_back(std::move(d));
}

void RecordingDeviceContext::paintRectangle(const Rect& box) {
    Drawing d = withState(DrawingKind::Rectangle);
    d.box = box;
    m_drawings.push_back(std::move(d));
}

void RecordingDeviceContext::paintEllipse(const Rect& box) {
    Drawing d = withState(DrawingKind::Ellipse);
    d.box = box;
    m_drawings.push_back(std::move(d));
}

void RecordingDeviceContext::paintPicture(const Rect& box, const QImage& image) {
    Drawing d = withState(DrawingKind::Picture);
    d.box = box;
    d.pictureSize = {image.width(), image.height()};
    m_drawings.push_back(std::move(d));
}

void RecordingDeviceContext::paintText(Point at, std::span<const TextRun> runs,
                                       const std::optional<Rect>& clip) {
    Drawing d = withState(DrawingKind::Text);
    d.to = at;
    d.runs.assign(runs.begin(), runs.end());
    d.clip = clip;
    d.font = selectedFont();
    d.textColour = textColour();
    m_drawings.push_back(std::move(d));
}

} // namespace qof::gdi
