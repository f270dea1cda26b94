#include "qofview/reportexport/PagePlan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace qof::reportexport {

using reportfile::ImageRecord;
using reportfile::LineRecord;
using reportfile::ShapeRecord;
using reportfile::TextRecord;
using Kind = PlannedBox::Kind;

namespace {

constexpr double kTwipsPerPixel = 15;
constexpr std::uint8_t kInvisiblePen = 5;
// How many boxes a page's layout may visit: finding the edges a line runs along and what lies
// over a fill walks the boxes for each line, gap and fill. Past it, lines and fills stay as
// they are drawn (boxes, or the drawing), so that a page of very many costs no more than this.
constexpr std::size_t kMaxWork = 16'000'000;
// Beyond this many holes a filled rectangle is not cut around what lies over it.
constexpr std::size_t kMaxHoles = 4'096;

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

// A straight line: the pixels its pen covers, and the border it gives.
struct Rule {
    LineRecord line;
    std::size_t order = 0; // chain position of its record
    bool horizontal = true;
    PixelRect pen;
    BoxBorder border;
    std::size_t frame = SIZE_MAX; // the frame it is a side of, if any
};

// The outline of a rectangle: four rules, kept as one bordered box when none of them runs
// along the edges of boxes.
struct Frame {
    PixelRect rect;
    BoxBorder border;
    std::size_t order = 0;
    std::vector<Rule> unplaced;
};

struct Fill {
    PixelRect rect;
    std::int32_t color = 0;
    std::size_t order = 0;
};

// A position in twips as a record holds it (a shape's far edge may lie beyond 32 bits).
std::int32_t recordTwips(double twips) {
    if (std::isnan(twips)) {
        return 0;
    }
    return static_cast<std::int32_t>(std::clamp(std::round(twips), -2147483648.0, 2147483647.0));
}

std::int64_t pixels(double twips) {
    return twipsToPixels(twips);
}

// One axis of a rule's view of a rectangle: along the line, and across it.
struct Axis {
    bool horizontal;
    std::int64_t along0(const PixelRect& r) const { return horizontal ? r.left : r.top; }
    std::int64_t along1(const PixelRect& r) const { return horizontal ? r.right : r.bottom; }
    std::int64_t across0(const PixelRect& r) const { return horizontal ? r.top : r.left; }
    std::int64_t across1(const PixelRect& r) const { return horizontal ? r.bottom : r.right; }
    std::int32_t nearSide() const { return horizontal ? kTopSide : kLeftSide; }
    std::int32_t farSide() const { return horizontal ? kBottomSide : kRightSide; }
    PixelRect make(std::int64_t a0, std::int64_t a1, std::int64_t c0, std::int64_t c1) const {
        return horizontal ? PixelRect{a0, c0, a1, c1} : PixelRect{c0, a0, c1, a1};
    }
};

class Planner {
public:
    Planner(const std::vector<PageRecord>& records, const PlanSettings& settings)
        : m_records(records), m_settings(settings) {}

    PagePlan run();

private:
    PixelRect rectOf(double left, double top, double width, double height) const {
        return pixelRect(left, top, width, height, m_settings.marginLeft, m_settings.marginTop);
    }
    void addRule(const LineRecord& line, std::size_t order);
    void addFrame(const ShapeRecord& shape, double left, double top, double width, double height,
                  std::size_t order);
    void addShape(const ShapeRecord& shape, std::size_t order);
    void draw(const PageRecord& record, std::size_t order) {
        if (m_settings.drawings) {
            m_drawn.push_back({order, record});
        }
    }
    void tile(const Fill& fill);
    bool absorb(const Rule& rule);
    void placeRule(const Rule& rule);
    void placeAlone(const Rule& rule);
    void placeFrame(const Frame& frame);
    void placeUntiled(const Fill& fill);
    void separateTexts();
    void keepDrawingsOnTop();
    // A box made of the record at `order`, in the place of its record.
    void addBox(Kind kind, const PixelRect& rect, std::size_t order, const BoxBorder& border,
                std::int32_t backColor) {
        PlannedBox box;
        box.kind = kind;
        box.rect = rect;
        box.record = order;
        box.border = border;
        box.backColor = backColor;
        m_boxes.push_back({box, order, SIZE_MAX});
    }
    // Counts `boxes` visits against the page's budget; false once it is spent.
    bool spend(std::size_t boxes) {
        m_work += boxes;
        return m_work <= kMaxWork;
    }

    const std::vector<PageRecord>& m_records;
    const PlanSettings& m_settings;
    struct Placed {
        PlannedBox box;
        std::size_t order;
        std::size_t backgroundFrom = SIZE_MAX; // the fill a text took its background from
    };
    std::vector<Placed> m_boxes;
    std::vector<Rule> m_rules;
    std::vector<Fill> m_fills;
    std::vector<Frame> m_frames;
    std::vector<std::pair<std::size_t, PageRecord>> m_drawn;
    ExportCounts m_leftOut;
    std::size_t m_work = 0;
};

void Planner::addRule(const LineRecord& line, std::size_t order) {
    Rule rule;
    rule.line = line;
    rule.order = order;
    rule.horizontal = line.Y1 == line.Y2;
    // As thick as the pen (at least one pixel), centred on the line as the pen is.
    const std::int64_t pen = std::max<std::int32_t>(1, line.DrawWidth);
    const std::int64_t x1 = pixels(m_settings.marginLeft + std::min(line.X1, line.X2));
    const std::int64_t x2 = pixels(m_settings.marginLeft + std::max(line.X1, line.X2));
    const std::int64_t y1 = pixels(m_settings.marginTop + std::min(line.Y1, line.Y2));
    const std::int64_t y2 = pixels(m_settings.marginTop + std::max(line.Y1, line.Y2));
    rule.pen = rule.horizontal
                   ? PixelRect{x1, y1 - pen / 2, x1 + std::max<std::int64_t>(1, x2 - x1),
                               y1 - pen / 2 + pen}
                   : PixelRect{x1 - pen / 2, y1, x1 - pen / 2 + pen,
                               y1 + std::max<std::int64_t>(1, y2 - y1)};
    rule.border = {0, line.ForeColor, borderStyleOfPen(line.DrawStyle),
                   static_cast<std::int32_t>(pen)};
    m_rules.push_back(rule);
}

// The outline of a rectangle as the viewer draws it: lines from the corner to the corner plus
// the size less one pixel.
void Planner::addFrame(const ShapeRecord& shape, double left, double top, double width,
                       double height, std::size_t order) {
    const double right = left + width - kTwipsPerPixel;
    const double bottom = top + height - kTwipsPerPixel;
    Frame frame;
    frame.rect = rectOf(left, top, width, height);
    frame.border = {kTopSide | kLeftSide | kRightSide | kBottomSide, shape.ForeColor,
                    borderStyleOfPen(shape.DrawStyle), shape.DrawWidth};
    frame.order = order;
    m_frames.push_back(frame);
    const auto side = [&](double x1, double y1, double x2, double y2) {
        LineRecord line;
        line.Position = shape.Position;
        line.X1 = recordTwips(x1);
        line.Y1 = recordTwips(y1);
        line.X2 = recordTwips(x2);
        line.Y2 = recordTwips(y2);
        line.DrawStyle = shape.DrawStyle;
        line.DrawWidth = shape.DrawWidth;
        line.DrawMode = shape.DrawMode;
        line.ForeColor = shape.ForeColor;
        line.Visible = true;
        addRule(line, order);
        m_rules.back().frame = m_frames.size() - 1;
    };
    side(left, top, right, top);
    side(left, bottom, right, bottom);
    side(left, top, left, bottom);
    side(right, top, right, bottom);
}

void Planner::addShape(const ShapeRecord& shape, std::size_t order) {
    if (shape.Shape > 5) {
        return;
    }
    if (shape.Shape == 2 || shape.Shape == 3) {
        if (!m_settings.drawings) {
            ++m_leftOut.leftOutShapes;
        }
        draw(shape, order);
        return;
    }
    const bool outline = shape.DrawStyle != kInvisiblePen && shape.DrawWidth > 0;
    if (shape.FillStyle >= 2) {
        if (m_settings.drawings) {
            draw(shape, order);
            return;
        }
        ++m_leftOut.leftOutFills; // the outline stays
    }
    // Squares stand centred in their box, with the shorter side; rounded kinds have square
    // corners, as on the page.
    double left = shape.Left, top = shape.Top;
    double width = shape.Width, height = shape.Height;
    if (shape.Shape == 1 || shape.Shape == 5) {
        const double side = std::min(width, height);
        left += (width - side) / 2;
        top += (height - side) / 2;
        width = height = side;
    }
    if (shape.FillStyle == 0) {
        m_fills.push_back({rectOf(left, top, width, height), shape.FillColor, order});
        if (outline && (shape.ForeColor != shape.FillColor || shape.DrawWidth > 1)) {
            addFrame(shape, left, top, width, height, order);
        }
    } else if (outline) {
        addFrame(shape, left, top, width, height, order);
    }
}

// The fill less everything drawn over it later and every text: texts over most of it take its
// colour as their background.
void Planner::tile(const Fill& fill) {
    if (!spend(m_boxes.size() + m_fills.size())) {
        placeUntiled(fill);
        return;
    }
    std::vector<PixelRect> holes;
    for (Placed& placed : m_boxes) {
        PlannedBox& box = placed.box;
        if (!box.rect.intersects(fill.rect)) {
            continue;
        }
        const bool over = placed.order > fill.order;
        if (box.kind == Kind::Text) {
            const PixelRect in{std::max(box.rect.left, fill.rect.left),
                               std::max(box.rect.top, fill.rect.top),
                               std::min(box.rect.right, fill.rect.right),
                               std::min(box.rect.bottom, fill.rect.bottom)};
            const auto& record = std::get<TextRecord>(m_records[box.record]);
            if (over && record.BackColor == kNoBackground &&
                2 * in.width() * in.height() > box.rect.width() * box.rect.height()) {
                box.backColor = fill.color;
                placed.backgroundFrom = fill.order;
            }
            holes.push_back(box.rect);
        } else if (over) {
            holes.push_back(box.rect);
        }
    }
    for (const Fill& other : m_fills) {
        if (other.order > fill.order && other.rect.intersects(fill.rect)) {
            holes.push_back(other.rect);
        }
    }
    std::optional<std::vector<PixelRect>> pieces;
    if (holes.size() <= kMaxHoles) {
        pieces = subtractRects(fill.rect, holes);
    }
    if (!pieces) {
        placeUntiled(fill);
        return;
    }
    for (const PixelRect& piece : *pieces) {
        addBox(Kind::Fill, piece, fill.order, {}, fill.color);
    }
}

// Texts that overlap by a pixel or two (neighbouring fields a few twips into each other) would
// make one of them a floating text in a workbook, or a layer over a table: the later one gives
// up that strip, along the side where they meet.
void Planner::separateTexts() {
    constexpr std::int64_t kSlack = 2;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i].box.kind != Kind::Text || !spend(m_boxes.size())) {
            continue;
        }
        const PixelRect& a = m_boxes[i].box.rect;
        for (std::size_t j = i + 1; j < m_boxes.size(); ++j) {
            PixelRect& b = m_boxes[j].box.rect;
            if (m_boxes[j].box.kind != Kind::Text || !a.intersects(b)) {
                continue;
            }
            const std::int64_t across = std::min(a.right, b.right) - std::max(a.left, b.left);
            const std::int64_t down = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            // b reaches beyond a on the side it gives up, so it keeps some of its size.
            if (down <= kSlack && b.top > a.top && b.bottom > a.bottom) {
                b.top = a.bottom;
            } else if (down <= kSlack && b.top < a.top && b.bottom < a.bottom) {
                b.bottom = a.top;
            } else if (across <= kSlack && b.left > a.left && b.right > a.right) {
                b.left = a.right;
            } else if (across <= kSlack && b.left < a.left && b.right < a.right) {
                b.right = a.left;
            }
        }
    }
}

// The pixels a drawn record covers, as far as it matters for what lies over or under it.
PixelRect extentOf(const PageRecord& record, double marginLeft, double marginTop) {
    if (const auto* l = std::get_if<LineRecord>(&record)) {
        const std::int64_t pen = std::max<std::int32_t>(1, l->DrawWidth);
        return {twipsToPixels(marginLeft + std::min(l->X1, l->X2)) - pen,
                twipsToPixels(marginTop + std::min(l->Y1, l->Y2)) - pen,
                twipsToPixels(marginLeft + std::max(l->X1, l->X2)) + pen,
                twipsToPixels(marginTop + std::max(l->Y1, l->Y2)) + pen};
    }
    const auto* s = std::get_if<ShapeRecord>(&record);
    if (s == nullptr) {
        return {};
    }
    return pixelRect(s->Left, s->Top, s->Width, s->Height, marginLeft, marginTop);
}

// The drawing lies beneath every box, but the page paints a drawn record over the fills drawn
// before it: such a fill goes into the drawing too, beneath the record, and the texts over it
// give its colour back, so that the record shows through them as on the page.
void Planner::keepDrawingsOnTop() {
    if (m_drawn.empty() || !spend(m_drawn.size() * m_fills.size())) {
        return;
    }
    for (const Fill& fill : m_fills) {
        const bool under = std::any_of(m_drawn.begin(), m_drawn.end(), [&](const auto& drawn) {
            return drawn.first > fill.order &&
                   extentOf(drawn.second, m_settings.marginLeft, m_settings.marginTop)
                       .intersects(fill.rect);
        });
        if (!under) {
            continue;
        }
        std::erase_if(m_boxes, [&](const Placed& p) {
            return p.box.kind == Kind::Fill && p.order == fill.order && p.box.border.sides == 0;
        });
        for (Placed& p : m_boxes) {
            if (p.backgroundFrom == fill.order) {
                p.box.backColor = kNoBackground;
                p.backgroundFrom = SIZE_MAX;
            }
        }
        draw(m_records[fill.order], fill.order);
    }
}

// Too intricate to cut: one box beneath what is drawn over it, in a workbook the drawing (the texts
// over it lose its colour rather than their cells).
void Planner::placeUntiled(const Fill& fill) {
    if (m_settings.target == PageTarget::Sheet) {
        if (!m_settings.drawings) {
            ++m_leftOut.leftOutFills;
        }
        draw(m_records[fill.order], fill.order);
        return;
    }
    addBox(Kind::Fill, fill.rect, fill.order, {}, fill.color);
}

// Gives the rule to the boxes whose edges it runs along, and covers the rest of its length
// with border-only boxes beside them or, where none fits, with pieces of the line on their own;
// false, changing nothing, when it runs along no box.
bool Planner::absorb(const Rule& rule) {
    const Axis axis{rule.horizontal};
    const std::int64_t a0 = axis.along0(rule.pen), a1 = axis.along1(rule.pen);
    const std::int64_t c0 = axis.across0(rule.pen), c1 = axis.across1(rule.pen);
    struct Match {
        std::size_t box;
        std::int32_t side;
        std::int64_t distance;
    };
    std::vector<Match> matches;
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const PlannedBox& box = m_boxes[i].box;
        if ((box.kind != Kind::Text && box.kind != Kind::Fill) || box.rect.isEmpty() ||
            axis.along0(box.rect) < a0 - 1 || axis.along1(box.rect) > a1 + 1) {
            continue;
        }
        if (box.border.sides != 0 && !box.border.drawsLike(rule.border)) {
            continue;
        }
        const std::int64_t nearEdge = axis.across0(box.rect);
        const std::int64_t farEdge = axis.across1(box.rect) - 1;
        if (nearEdge >= c0 - 1 && nearEdge <= c1) {
            matches.push_back({i, axis.nearSide(), std::abs(nearEdge - c0)});
        }
        if (farEdge >= c0 - 1 && farEdge <= c1) {
            matches.push_back({i, axis.farSide(), std::abs(farEdge - (c1 - 1))});
        }
    }
    if (matches.empty()) {
        return false;
    }
    std::stable_sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.side < b.side;
    });
    // Each stretch of the line goes to one box: two would draw it twice, a pixel apart.
    std::vector<Match> taken;
    std::vector<std::pair<std::int64_t, std::int64_t>> covered;
    for (const Match& m : matches) {
        const PixelRect& r = m_boxes[m.box].box.rect;
        const std::int64_t from = axis.along0(r), to = axis.along1(r);
        const bool free = std::none_of(covered.begin(), covered.end(), [&](const auto& c) {
            return from < c.second && c.first < to;
        });
        if (free) {
            taken.push_back(m);
            covered.emplace_back(from, to);
        }
    }
    std::vector<std::size_t> order(taken.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return covered[a].first < covered[b].first; });
    // The gaps, each covered by a border-only box across the same band as a box beside it;
    // where neither fits, that stretch of the line stays a line of its own.
    std::vector<PlannedBox> fillers;
    std::vector<std::pair<std::int64_t, std::int64_t>> bare;
    const auto fits = [&](const PixelRect& r) {
        return spend(m_boxes.size() + fillers.size()) &&
               std::none_of(m_boxes.begin(), m_boxes.end(),
                            [&](const Placed& p) { return p.box.rect.intersects(r); }) &&
               std::none_of(fillers.begin(), fillers.end(),
                            [&](const PlannedBox& f) { return f.rect.intersects(r); });
    };
    const auto fillGap = [&](std::int64_t from, std::int64_t to, const Match* before,
                             const Match* after) {
        if (to - from <= 1) {
            return; // within a pixel
        }
        for (const Match* beside : {before, after}) {
            if (beside == nullptr) {
                continue;
            }
            const PixelRect& b = m_boxes[beside->box].box.rect;
            PlannedBox filler;
            filler.kind = Kind::Fill;
            filler.rect = axis.make(from, to, axis.across0(b), axis.across1(b));
            filler.record = rule.order;
            filler.border = rule.border;
            filler.border.sides = beside->side;
            if (fits(filler.rect)) {
                fillers.push_back(filler);
                return;
            }
        }
        bare.emplace_back(from, to);
    };
    std::int64_t at = a0;
    const Match* previous = nullptr;
    for (const std::size_t k : order) {
        fillGap(at, covered[k].first, previous, &taken[k]);
        at = std::max(at, covered[k].second);
        previous = &taken[k];
    }
    fillGap(at, a1, previous, nullptr);
    for (const Match& m : taken) {
        BoxBorder& border = m_boxes[m.box].box.border;
        if (border.sides == 0) {
            border = rule.border;
        }
        border.sides |= m.side;
    }
    for (const PlannedBox& filler : fillers) {
        m_boxes.push_back({filler, rule.order, SIZE_MAX});
    }
    for (const auto& [from, to] : bare) {
        Rule piece = rule;
        piece.pen = axis.make(from, to, c0, c1);
        const double margin = rule.horizontal ? m_settings.marginLeft : m_settings.marginTop;
        const auto twips = [margin](std::int64_t pixel) {
            return recordTwips(double(pixel) * kTwipsPerPixel - margin);
        };
        if (rule.horizontal) {
            piece.line.X1 = twips(from);
            piece.line.X2 = twips(to - 1);
        } else {
            piece.line.Y1 = twips(from);
            piece.line.Y2 = twips(to - 1);
        }
        placeAlone(piece);
    }
    return true;
}

void Planner::placeRule(const Rule& rule) {
    if (spend(m_boxes.size()) && absorb(rule)) {
        return;
    }
    if (rule.frame != SIZE_MAX) {
        m_frames[rule.frame].unplaced.push_back(rule);
    } else {
        placeAlone(rule);
    }
}

void Planner::placeFrame(const Frame& frame) {
    if (frame.unplaced.size() < 4) {
        for (const Rule& side : frame.unplaced) {
            placeAlone(side);
        }
        return;
    }
    if (m_settings.target == PageTarget::Sheet) {
        for (const Rule& side : frame.unplaced) {
            placeAlone(side);
        }
        return;
    }
    addBox(Kind::Rule, frame.rect, frame.order, frame.border, kNoBackground);
}

// A line along no box edge: a box of its own in HTML, in a workbook the drawing.
void Planner::placeAlone(const Rule& rule) {
    if (m_settings.target == PageTarget::Sheet) {
        if (!m_settings.drawings) {
            ++m_leftOut.leftOutRules;
        }
        draw(rule.line, rule.order);
        return;
    }
    BoxBorder border = rule.border;
    border.sides = rule.horizontal ? kTopSide : kLeftSide;
    addBox(Kind::Rule, rule.pen, rule.order, border, kNoBackground);
}

PagePlan Planner::run() {
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        const PageRecord& record = m_records[i];
        if (const auto* t = std::get_if<TextRecord>(&record)) {
            BoxBorder border;
            if (t->BorderWidth > 0 && (t->BorderSides & 15) != 0) {
                border = {t->BorderSides & 15, t->BorderColor, t->BorderStyle, t->BorderWidth};
            }
            addBox(Kind::Text, rectOf(t->Left, t->Top, t->Width, t->Height), i, border,
                   t->BackColor);
        } else if (const auto* p = std::get_if<ImageRecord>(&record)) {
            addBox(Kind::Picture, rectOf(p->Left, p->Top, p->Width, p->Height), i, {},
                   kNoBackground);
        } else if (const auto* l = std::get_if<LineRecord>(&record)) {
            if (l->DrawStyle == kInvisiblePen) {
                continue;
            }
            if (l->X1 != l->X2 && l->Y1 != l->Y2) {
                if (!m_settings.drawings) {
                    ++m_leftOut.leftOutLines;
                }
                draw(record, i);
                continue;
            }
            addRule(*l, i);
        } else {
            addShape(std::get<ShapeRecord>(record), i);
        }
    }
    if (m_settings.target != PageTarget::HtmlLayer) {
        separateTexts();
    }
    for (const Fill& fill : m_fills) {
        tile(fill);
    }
    if (m_settings.target != PageTarget::Sheet) {
        keepDrawingsOnTop();
    }
    for (const Rule& rule : m_rules) {
        placeRule(rule);
    }
    for (const Frame& frame : m_frames) {
        placeFrame(frame);
    }

    // In layers the boxes paint in list order, as the records do on the page. The grid keeps
    // the earlier of two overlapping boxes, so there the texts come first.
    const bool textsFirst = m_settings.target != PageTarget::HtmlLayer;
    std::stable_sort(m_boxes.begin(), m_boxes.end(), [&](const Placed& a, const Placed& b) {
        if (textsFirst && (a.box.kind == Kind::Text) != (b.box.kind == Kind::Text)) {
            return a.box.kind == Kind::Text;
        }
        return a.order < b.order;
    });
    std::stable_sort(m_drawn.begin(), m_drawn.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    PagePlan plan;
    plan.boxes.reserve(m_boxes.size());
    for (const Placed& placed : m_boxes) {
        plan.boxes.push_back(placed.box);
    }
    for (auto& drawn : m_drawn) {
        plan.drawn.push_back(std::move(drawn.second));
    }
    plan.leftOut = m_leftOut;
    return plan;
}

} // namespace

PixelRect pixelRect(double left, double top, double width, double height, double marginLeft,
                    double marginTop) {
    const std::int64_t x = pixels(marginLeft + left);
    const std::int64_t y = pixels(marginTop + top);
    const std::int64_t right = pixels(marginLeft + left + width);
    const std::int64_t bottom = pixels(marginTop + top + height);
    return {x, y, std::max(x, right), std::max(y, bottom)};
}

PagePlan planPage(const std::vector<PageRecord>& records, const PlanSettings& settings) {
    return Planner(records, settings).run();
}

} // namespace qof::reportexport
