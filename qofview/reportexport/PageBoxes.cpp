#include "qofview/reportexport/PageBoxes.h"

#include "platform/text/NumberText.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace qof::reportexport {

using automation::Variant;

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr std::int32_t kNoBackground = 0xFFFFFF;
constexpr std::int32_t kAllSides = 15;
constexpr std::int32_t kTopSide = 1;
constexpr std::int32_t kLeftSide = 2;
constexpr std::uint8_t kInvisiblePen = 5;

// The box border style for a drawing-surface line style: dash and dot stay, both dash-dot
// styles become the boxes' dash-dot-dot (argument 4), the rest is solid.
std::int32_t borderStyleOfPen(std::uint8_t drawStyle) {
    switch (drawStyle) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
    case 4:
        return 4;
    default:
        return 0;
    }
}

std::u16string styleLetters(const reportfile::TextRecord& record) {
    std::u16string letters;
    if (record.Bold) {
        letters += u'B';
    }
    if (record.Italic) {
        letters += u'I';
    }
    if (record.Underline) {
        letters += u'U';
    }
    if (record.Strikethrough) {
        letters += u'S';
    }
    return letters;
}

} // namespace

std::int32_t twipsToPixels(double twips) {
    return text::toInt32HalfEven(twips / kTwipsPerPixel);
}

PageBoxes::PageBoxes(automation::LateBound& object, ExportObjectKind kind,
                     const std::vector<std::u16string>& names, double marginLeft, double marginTop,
                     PictureWriter pictures, ExportCounts& counts)
    : m_object(object), m_kind(kind), m_names(names), m_marginLeft(marginLeft),
      m_marginTop(marginTop), m_pictures(std::move(pictures)), m_counts(counts) {}

std::int32_t PageBoxes::addBox(double left, double top, double width, double height) {
    // Both edges are rounded, so that boxes sharing an edge in twips share it in pixels.
    const std::int64_t x = twipsToPixels(m_marginLeft + left);
    const std::int64_t y = twipsToPixels(m_marginTop + top);
    const std::int64_t right = twipsToPixels(m_marginLeft + left + width);
    const std::int64_t bottom = twipsToPixels(m_marginTop + top + height);
    return addPixelBox(x, y, right - x, bottom - y);
}

std::int32_t PageBoxes::addPixelBox(std::int64_t x, std::int64_t y, std::int64_t width,
                                    std::int64_t height) {
    // A record's far edge may lie before its near one; the box is then empty.
    const auto clamp = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    };
    ++m_counts.boxes;
    return m_object
        .call(u"AddBox", {clamp(x), clamp(y), clamp(std::max<std::int64_t>(0, width)),
                          clamp(std::max<std::int64_t>(0, height))})
        .toInt();
}

void PageBoxes::markDrawn(std::int32_t id) {
    if (m_kind == ExportObjectKind::Html) {
        m_object.put(u"Text", {id}, Variant(std::u16string()));
    }
}

void PageBoxes::textRecord(const reportfile::TextRecord& record) {
    if (!record.Visible) {
        return;
    }
    const std::int32_t id = addBox(record.Left, record.Top, record.Width, record.Height);
    const std::u16string fontName =
        record.FontIndex >= 0 && std::size_t(record.FontIndex) < m_names.size()
            ? m_names[std::size_t(record.FontIndex)]
            : std::u16string();
    // The boxes take the vertical alignment in bits 2 and 3 of the alignment.
    const std::int32_t alignment = (record.Alignment & 3) | ((record.VAlign & 3) << 2);
    const Variant wordWrap = Variant(record.WordWrap != 0);
    if (m_kind == ExportObjectKind::Html) {
        m_object.call(u"SetFont", {id, fontName, std::int32_t{record.FontSize},
                                   styleLetters(record), record.ForeColor, alignment, wordWrap});
    } else {
        m_object.call(u"SetFont",
                      {id, fontName, std::int32_t{record.FontSize}, styleLetters(record),
                       record.ForeColor, alignment, wordWrap, std::int32_t{record.Angle}});
    }
    m_object.put(u"Text", {id}, Variant(record.Text));
    const std::int32_t sides = record.BorderWidth > 0 ? record.BorderSides & kAllSides : 0;
    if (sides != 0 || record.BackColor != kNoBackground) {
        m_object.call(u"SetBox",
                      {id, sides, record.BorderColor, std::int32_t{record.BorderStyle},
                       std::int32_t{record.BorderWidth}, record.BackColor, std::u16string()});
    }
}

void PageBoxes::imageRecord(const reportfile::ImageRecord& record) {
    if (!record.Visible) {
        return;
    }
    const std::optional<std::u16string> file = m_pictures(record);
    if (!file) {
        return;
    }
    const std::int32_t id = addBox(record.Left, record.Top, record.Width, record.Height);
    m_object.put(u"Image", {id}, Variant(*file));
    ++m_counts.pictures;
}

void PageBoxes::lineRecord(const reportfile::LineRecord& record) {
    if (!record.Visible || record.DrawStyle == kInvisiblePen) {
        return;
    }
    const bool horizontal = record.Y1 == record.Y2;
    if (!horizontal && record.X1 != record.X2) {
        ++m_counts.leftOutLines;
        return;
    }
    // A box whose one border side is the line: as long as the line, as thick as the pen (at
    // least one pixel), centred on the line as the pen is.
    const std::int32_t pen = std::max<std::int32_t>(1, record.DrawWidth);
    const std::int64_t x1 = twipsToPixels(m_marginLeft + std::min(record.X1, record.X2));
    const std::int64_t x2 = twipsToPixels(m_marginLeft + std::max(record.X1, record.X2));
    const std::int64_t y1 = twipsToPixels(m_marginTop + std::min(record.Y1, record.Y2));
    const std::int64_t y2 = twipsToPixels(m_marginTop + std::max(record.Y1, record.Y2));
    const std::int32_t id =
        horizontal ? addPixelBox(x1, y1 - pen / 2, std::max<std::int64_t>(1, x2 - x1), pen)
                   : addPixelBox(x1 - pen / 2, y1, pen, std::max<std::int64_t>(1, y2 - y1));
    markDrawn(id);
    m_object.call(u"SetBox",
                  {id, horizontal ? kTopSide : kLeftSide, record.ForeColor,
                   borderStyleOfPen(record.DrawStyle), pen, kNoBackground, std::u16string()});
}

void PageBoxes::shapeRecord(const reportfile::ShapeRecord& record) {
    if (!record.Visible || record.Shape > 5) {
        return;
    }
    if (record.Shape == 2 || record.Shape == 3) {
        ++m_counts.leftOutShapes;
        return;
    }
    // A hatch has no box form: the fill is left out, the outline stays.
    if (record.FillStyle >= 2) {
        ++m_counts.leftOutFills;
    }
    const bool outline = record.DrawStyle != kInvisiblePen && record.DrawWidth > 0;
    const bool filled = record.FillStyle == 0;
    if (!outline && !filled) {
        return;
    }
    // Squares stand centred in their box, with the shorter side; rounded kinds have square
    // corners, as on the page.
    double left = record.Left, top = record.Top;
    double width = record.Width, height = record.Height;
    if (record.Shape == 1 || record.Shape == 5) {
        const double side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    const std::int32_t id = addBox(left, top, width, height);
    markDrawn(id);
    m_object.call(u"SetBox", {id, outline ? kAllSides : 0, record.ForeColor,
                              borderStyleOfPen(record.DrawStyle), std::int32_t{record.DrawWidth},
                              filled ? record.FillColor : kNoBackground, std::u16string()});
}

} // namespace qof::reportexport
