#include "qofview/reportexport/PageBoxes.h"

#include "platform/text/NumberText.h"
#include "platform/text/Windows1252.h"
#include "qofview/reportexport/PageDrawing.h"
#include "qofview/reportexport/PagePlan.h"
#include "qofview/reportexport/TextBoxStyle.h"
#include "qofview/reportfile/RecordDrawing.h"

#include <algorithm>
#include <limits>
#include <map>

namespace qof::reportexport {

using automation::Variant;
using Kind = PlannedBox::Kind;

namespace {

constexpr double kTwipsPerPixel = 15;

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

std::int32_t clamp32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// A cell or text box of a workbook holds at most 32,767 UTF-16 units: a longer text keeps its
// first 32,767 (32,766 where the last would be half of a pair). True when it was cut.
bool cutToCellLimit(std::u16string& text) {
    constexpr std::size_t kCellLimit = 32767;
    if (text.size() <= kCellLimit) {
        return false;
    }
    const bool halfPair = text[kCellLimit - 1] >= 0xD800 && text[kCellLimit - 1] <= 0xDBFF;
    text.resize(halfPair ? kCellLimit - 1 : kCellLimit);
    return true;
}

// The records with the colours the page is painted in, which the export objects take: a value
// with its high byte set (a system colour's flag, or what a writer left there) is refused by
// the spreadsheet host and read wrongly by the HTML writer.
std::int32_t painted(std::int32_t value) {
    return static_cast<std::int32_t>(reportfile::paintedColour(value));
}

reportfile::TextRecord withPaintedColours(reportfile::TextRecord record) {
    record.ForeColor = painted(record.ForeColor);
    record.BorderColor = painted(record.BorderColor);
    // Only the exact value means no background. The page paints a white that has its high
    // byte set; the objects have no white background, so that one is left out.
    if (record.BackColor != kNoBackground) {
        record.BackColor = painted(record.BackColor);
    }
    return record;
}

reportfile::LineRecord withPaintedColours(reportfile::LineRecord record) {
    record.ForeColor = painted(record.ForeColor);
    return record;
}

reportfile::ShapeRecord withPaintedColours(reportfile::ShapeRecord record) {
    record.ForeColor = painted(record.ForeColor);
    record.FillColor = painted(record.FillColor);
    return record;
}

} // namespace

struct PageBoxes::Records {
    std::vector<PageRecord> records;
    std::map<std::size_t, std::u16string> pictures; // by record index
};

std::int32_t twipsToPixels(double twips) {
    return text::toInt32HalfEven(twips / kTwipsPerPixel);
}

PageBoxes::PageBoxes(automation::LateBound& object, PageTarget target,
                     const std::vector<std::u16string>& names, double marginLeft, double marginTop,
                     PictureWriter pictures, ExportCounts& counts)
    : m_object(object), m_target(target), m_names(names), m_marginLeft(marginLeft),
      m_marginTop(marginTop), m_pictures(std::move(pictures)), m_counts(counts),
      m_records(std::make_shared<Records>()) {}

void PageBoxes::setDrawing(DrawingWriter writer, std::int32_t paperWidth,
                           std::int32_t paperHeight) {
    m_drawing = std::move(writer);
    m_paperWidth = paperWidth;
    m_paperHeight = paperHeight;
}

void PageBoxes::textRecord(const reportfile::TextRecord& record) {
    if (record.Visible) {
        m_records->records.emplace_back(withPaintedColours(record));
    }
}

void PageBoxes::imageRecord(const reportfile::ImageRecord& record) {
    if (!record.Visible) {
        return;
    }
    if (std::optional<std::u16string> file = m_pictures(record)) {
        m_records->pictures.emplace(m_records->records.size(), std::move(*file));
        m_records->records.emplace_back(record);
    }
}

void PageBoxes::lineRecord(const reportfile::LineRecord& record) {
    if (record.Visible) {
        m_records->records.emplace_back(withPaintedColours(record));
    }
}

void PageBoxes::shapeRecord(const reportfile::ShapeRecord& record) {
    if (record.Visible) {
        m_records->records.emplace_back(withPaintedColours(record));
    }
}

void PageBoxes::finish() {
    const std::vector<PageRecord> records = std::move(m_records->records);
    m_records->records.clear();
    PlanSettings settings;
    settings.target = m_target;
    settings.marginLeft = m_marginLeft;
    settings.marginTop = m_marginTop;
    settings.drawings = static_cast<bool>(m_drawing);
    const PagePlan plan = planPage(records, settings);
    m_counts.leftOutLines += plan.leftOut.leftOutLines;
    m_counts.leftOutShapes += plan.leftOut.leftOutShapes;
    m_counts.leftOutFills += plan.leftOut.leftOutFills;
    m_counts.leftOutRules += plan.leftOut.leftOutRules;

    const bool html = m_target != PageTarget::Sheet;
    const auto addBox = [&](const PixelRect& r) {
        ++m_counts.boxes;
        return m_object
            .call(u"AddBox",
                  {clamp32(r.left), clamp32(r.top), clamp32(std::max<std::int64_t>(0, r.width())),
                   clamp32(std::max<std::int64_t>(0, r.height()))})
            .toInt();
    };
    // The drawing: the first layer of an HTML page, beneath the others; a table page has it in
    // a block of its own behind the table. In a workbook it is the last box, which overlaps the
    // others and so floats at the page's corner.
    std::optional<std::u16string> drawing;
    PixelRect place;
    if (m_drawing && !plan.drawn.empty()) {
        DrawingSettings paint;
        paint.widthPixels = m_paperWidth;
        paint.heightPixels = m_paperHeight;
        paint.marginLeft = m_marginLeft;
        paint.marginTop = m_marginTop;
        paint.whiteIsPaper = !html;
        if (!html) {
            for (const PlannedBox& box : plan.boxes) {
                // Lines along the cell's edges stay.
                if (box.kind == Kind::Text) {
                    paint.clear.push_back({box.rect.left + 2, box.rect.top + 2, box.rect.right - 2,
                                           box.rect.bottom - 2});
                }
            }
        }
        if (const auto painted = paintDrawing(plan.drawn, m_names, paint)) {
            drawing = m_drawing(painted->png);
            place = {0, 0, painted->width, painted->height};
        }
    }
    if (drawing) {
        ++m_counts.drawings;
        if (m_target == PageTarget::HtmlLayer) {
            m_object.put(u"Image", {addBox(place)}, Variant(*drawing));
        } else if (m_target == PageTarget::HtmlTable) {
            const auto number = [](std::int32_t n) { return text::utf8ToUtf16(std::to_string(n)); };
            m_object.call(u"InsertTags",
                          {u"<div style=\"position: relative; width: 0px; height: 0px;\"><img "
                           u"style=\"position: absolute; left: 0px; top: 0px; z-index: -1;\" "
                           u"width=\"" +
                           number(std::int32_t(place.right)) + u"\" height=\"" +
                           number(std::int32_t(place.bottom)) + u"\" src=\"" + *drawing +
                           u"\"></div>\r\n"});
        }
    }

    for (const PlannedBox& box : plan.boxes) {
        const std::int32_t id = addBox(box.rect);
        BoxBorder border = box.border;
        if (box.kind == Kind::Text) {
            const auto& record = std::get<reportfile::TextRecord>(records[box.record]);
            const std::u16string fontName =
                record.FontIndex >= 0 && std::size_t(record.FontIndex) < m_names.size()
                    ? m_names[std::size_t(record.FontIndex)]
                    : std::u16string();
            // The boxes take the vertical alignment in bits 2 and 3 of the alignment.
            const std::int32_t alignment = (record.Alignment & 3) | ((record.VAlign & 3) << 2);
            if (html) {
                m_object.call(u"SetFont",
                              {id, fontName, std::int32_t{record.FontSize}, styleLetters(record),
                               record.ForeColor, alignment, Variant(record.WordWrap != 0)});
                m_object.put(u"Text", {id}, Variant(record.Text));
                const std::u16string css =
                    htmlTextProperties(record, box.rect, border, m_target == PageTarget::HtmlLayer);
                if (!css.empty()) {
                    m_object.put(u"BoxProperties", {id}, Variant(css));
                }
                if (m_target == PageTarget::HtmlLayer) {
                    border.sides = sidesBeforeTurning(border.sides, record.Angle);
                }
            } else {
                // A cell breaks lines at line feeds, and only when it wraps.
                const bool breaks = hasLineBreak(record.Text);
                m_object.call(u"SetFont",
                              {id, fontName, std::int32_t{record.FontSize}, styleLetters(record),
                               record.ForeColor, alignment, Variant(record.WordWrap != 0 || breaks),
                               std::int32_t{record.Angle}});
                std::u16string cellText = breaks ? withLineFeeds(record.Text) : record.Text;
                if (cutToCellLimit(cellText)) {
                    ++m_counts.cutTexts;
                }
                m_object.put(u"Text", {id}, Variant(cellText));
            }
        } else if (box.kind == Kind::Picture) {
            m_object.put(u"Image", {id}, Variant(m_records->pictures.at(box.record)));
            ++m_counts.pictures;
        } else if (html) {
            // The layer writer needs a text record to write a box.
            m_object.put(u"Text", {id}, Variant(std::u16string()));
        }
        if (border.sides != 0 || box.backColor != kNoBackground) {
            m_object.call(u"SetBox",
                          {id, border.sides, border.color, border.style,
                           border.sides != 0 ? border.width : 1, box.backColor, std::u16string()});
        }
    }
    if (drawing && m_target == PageTarget::Sheet) {
        m_object.put(u"Image", {addBox(place)}, Variant(*drawing));
    }
    m_records->pictures.clear();
}

} // namespace qof::reportexport
