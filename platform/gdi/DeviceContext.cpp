#include "platform/gdi/DeviceContext.h"

#include "platform/text/NumberText.h"

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace qof::gdi {
namespace {

double number(Colour c) {
    return static_cast<double>(c);
}
double number(bool b) {
    return b ? 1 : 0;
}
template <typename E> double number(E e) {
    return static_cast<double>(static_cast<int>(e));
}

} // namespace

void DeviceContext::note(const char* name, std::initializer_list<double> args,
                         std::u16string_view text) const {
    if (m_recording) {
        record(DeviceCall{name, std::vector<double>(args), std::u16string(text)});
    }
}

GdiObject DeviceContext::createPen(const PenSpec& pen) {
    const GdiObject handle = m_objects.create(pen);
    note("createPen", {number(pen.style), double(pen.width), number(pen.colour), number(pen.kind),
                       double(handle)});
    return handle;
}

GdiObject DeviceContext::createBrush(const BrushSpec& brush) {
    const GdiObject handle = m_objects.create(brush);
    note("createBrush",
         {number(brush.kind), number(brush.colour), number(brush.hatch), double(handle)});
    return handle;
}

GdiObject DeviceContext::createFont(const FontSpec& font) {
    const GdiObject handle = m_objects.create(font);
    note("createFont",
         {font.pointSize, number(font.bold), number(font.italic), number(font.underline),
          number(font.strikeOut), double(font.escapement), double(font.orientation),
          double(handle)},
         font.name);
    return handle;
}

GdiObject DeviceContext::selectObject(GdiObject object) {
    note("selectObject", {double(object)});
    GdiObject* slot = nullptr;
    switch (m_objects.kindOf(object)) {
    case ObjectKind::Pen:
        slot = &m_pen;
        break;
    case ObjectKind::Brush:
        slot = &m_brush;
        break;
    case ObjectKind::Font:
        slot = &m_font;
        break;
    case ObjectKind::None:
        return 0;
    }
    return std::exchange(*slot, object);
}

bool DeviceContext::deleteObject(GdiObject object) {
    note("deleteObject", {double(object)});
    if (object == m_pen || object == m_brush || object == m_font) {
        return false;
    }
    return m_objects.remove(object);
}

FontSpec DeviceContext::selectedFont() const {
    return std::get<FontSpec>(*m_objects.find(m_font));
}
PenSpec DeviceContext::selectedPen() const {
    return std::get<PenSpec>(*m_objects.find(m_pen));
}
BrushSpec DeviceContext::selectedBrush() const {
    return std::get<BrushSpec>(*m_objects.find(m_brush));
}

BackgroundMode DeviceContext::setBackgroundMode(BackgroundMode mode) {
    note("setBackgroundMode", {number(mode)});
    return std::exchange(m_backgroundMode, mode);
}

Colour DeviceContext::setBackgroundColour(Colour colour) {
    note("setBackgroundColour", {number(colour)});
    return std::exchange(m_backgroundColour, colour);
}

Colour DeviceContext::setTextColour(Colour colour) {
    note("setTextColour", {number(colour)});
    return std::exchange(m_textColour, colour);
}

MixMode DeviceContext::setMixMode(MixMode mode) {
    note("setMixMode", {number(mode)});
    return std::exchange(m_mixMode, mode);
}

GraphicsMode DeviceContext::setGraphicsMode(GraphicsMode mode) {
    note("setGraphicsMode", {number(mode)});
    return std::exchange(m_graphicsMode, mode);
}

void DeviceContext::setMapMode(MapMode mode) {
    note("setMapMode", {number(mode)});
    m_mapMode = mode;
    mappingChanged();
}

void DeviceContext::setWindowExtent(Size extent) {
    note("setWindowExtent", {double(extent.cx), double(extent.cy)});
    if (extent.cx != 0 && extent.cy != 0) {
        m_windowExtent = extent;
        mappingChanged();
    }
}

void DeviceContext::setViewportExtent(Size extent) {
    note("setViewportExtent", {double(extent.cx), double(extent.cy)});
    if (extent.cx != 0 && extent.cy != 0) {
        m_viewportExtent = extent;
        mappingChanged();
    }
}

Point DeviceContext::moveTo(Point to) {
    note("moveTo", {double(to.x), double(to.y)});
    return std::exchange(m_position, to);
}

void DeviceContext::lineTo(Point to) {
    note("lineTo", {double(to.x), double(to.y)});
    paintLine(m_position, to);
    m_position = to;
}

void DeviceContext::fillRect(const Rect& box, GdiObject brush) {
    note("fillRect",
         {double(box.left), double(box.top), double(box.right), double(box.bottom), double(brush)});
    const DrawingObjects::Description* d = m_objects.find(brush);
    if (d != nullptr && d->index() == 1 && box.right > box.left && box.bottom > box.top) {
        paintFill(box, std::get<BrushSpec>(*d));
    }
}

void DeviceContext::rectangle(const Rect& box) {
    note("rectangle", {double(box.left), double(box.top), double(box.right), double(box.bottom)});
    paintRectangle(box);
}

void DeviceContext::ellipse(const Rect& box) {
    note("ellipse", {double(box.left), double(box.top), double(box.right), double(box.bottom)});
    paintEllipse(box);
}

void DeviceContext::drawPicture(const Rect& box, const QImage& image) {
    note("drawPicture", {double(box.left), double(box.top), double(box.right), double(box.bottom),
                         double(image.width()), double(image.height())});
    if (!image.isNull()) {
        paintPicture(box, image);
    }
}

int DeviceContext::fontPixelHeight(const FontSpec& font) const {
    const double pixels = font.pointSize * capabilities().pixelsPerInchY / 72.0;
    return std::max(1, static_cast<int>(text::roundHalfEven(pixels)));
}

Size DeviceContext::textExtent(std::u16string_view text) const {
    note("textExtent", {}, text);
    return measureText(m_font, selectedFont(), text);
}

void DeviceContext::setTextJustification(int extra, int breaks) {
    note("setTextJustification", {double(extra), double(breaks)});
    m_justifyExtra = breaks > 0 ? extra : 0;
    m_justifyBreaks = std::max(breaks, 0);
}

std::vector<TextRun> DeviceContext::justifiedRuns(std::u16string_view text) const {
    if (m_justifyExtra == 0 || m_justifyBreaks == 0) {
        return {TextRun{0, std::u16string(text)}};
    }
    const FontSpec font = selectedFont();
    const int share = m_justifyExtra / m_justifyBreaks;
    const int remainder = m_justifyExtra % m_justifyBreaks; // same sign as the extra
    std::vector<TextRun> runs;
    int added = 0;
    int blanks = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ') {
            continue;
        }
        const std::size_t end = std::min(i + 1, text.size());
        const int advance = start == 0 ? 0 : measureText(m_font, font, text.substr(0, start)).cx;
        runs.push_back({advance + added, std::u16string(text.substr(start, end - start))});
        if (i < text.size() && blanks < m_justifyBreaks) {
            added += share + (blanks < std::abs(remainder) ? (remainder > 0 ? 1 : -1) : 0);
            ++blanks;
        }
        start = end;
    }
    return runs;
}

void DeviceContext::textOut(Point at, std::u16string_view text, const std::optional<Rect>& clip) {
    if (clip) {
        note("textOut",
             {double(at.x), double(at.y), double(clip->left), double(clip->top),
              double(clip->right), double(clip->bottom)},
             text);
    } else {
        note("textOut", {double(at.x), double(at.y)}, text);
    }
    if (!text.empty()) {
        paintText(at, justifiedRuns(text), clip);
    }
}

TextFormatter DeviceContext::formatter() const {
    const FontSpec font = selectedFont();
    const GdiObject handle = m_font;
    return TextFormatter(
        [this, font, handle](std::u16string_view s) { return measureText(handle, font, s).cx; },
        8 * averageCharWidth(handle, font));
}

int DeviceContext::drawText(std::u16string_view text, Rect& box, const TextFormat& format) {
    note("drawText",
         {double(box.left), double(box.top), double(box.right), double(box.bottom),
          number(format.alignment), number(format.wordBreak), number(format.expandTabs),
          number(format.calculateOnly), number(format.noClip)},
         text);
    const FontSpec font = selectedFont();
    const int lineHeight = measureText(m_font, font, u" ").cy;
    const std::vector<FormattedLine> lines = formatter().layout(text, box.width(), format);
    const int height = lineHeight * static_cast<int>(lines.size());
    if (format.calculateOnly) {
        int widest = 0;
        for (const FormattedLine& line : lines) {
            widest = std::max(widest, line.width);
        }
        box.right = box.left + widest;
        box.bottom = box.top + height;
        return height;
    }
    const std::optional<Rect> clip = format.noClip ? std::nullopt : std::optional<Rect>(box);
    int y = box.top;
    for (const FormattedLine& line : lines) {
        if (clip && y >= clip->bottom) {
            break;
        }
        int x = box.left;
        if (format.alignment == HorizontalAlignment::Right) {
            x = box.right - line.width;
        } else if (format.alignment == HorizontalAlignment::Centre) {
            x = box.left + (box.width() - line.width) / 2;
        }
        paintText({x, y}, line.runs, clip);
        y += lineHeight;
    }
    return height;
}

} // namespace qof::gdi
