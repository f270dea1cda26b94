// How page records become boxes: rules along box edges as border sides, frames as outer sides
// or one bordered box, filled rectangles as backgrounds and boxes around the texts over them,
// and what has no box form listed for the page's drawing. Margins of 0: 15 twips a pixel.
#include "qofview/reportexport/PagePlan.h"

#include "platform/printing/EmptyPrinterList.h"
#include "qofview/reportexport/tests/ExportFixture.h"
#include "qofview/reportexport/tests/RealReports.h"

#include <gtest/gtest.h>

namespace qof::reportexport {
namespace {

using reportfile::LineRecord;
using reportfile::ShapeRecord;
using reportfile::TextRecord;
using Kind = PlannedBox::Kind;

TextRecord textAt(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
    TextRecord t;
    t.Left = left;
    t.Top = top;
    t.Width = width;
    t.Height = height;
    t.BackColor = kNoBackground;
    t.Visible = true;
    t.Text = u"x";
    return t;
}

LineRecord lineFrom(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    LineRecord l;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.DrawWidth = 1;
    l.DrawMode = 13;
    l.Visible = true;
    return l;
}

ShapeRecord shapeAt(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                    std::uint8_t fillStyle, std::int32_t fill = 0) {
    ShapeRecord s;
    s.Left = left;
    s.Top = top;
    s.Width = width;
    s.Height = height;
    s.DrawWidth = 1;
    s.DrawMode = 13;
    s.FillStyle = fillStyle;
    s.FillColor = fill;
    s.ForeColor = fill;
    s.Visible = true;
    return s;
}

PagePlan plan(const std::vector<PageRecord>& records, PageTarget target, bool drawings = true) {
    PlanSettings settings;
    settings.target = target;
    settings.drawings = drawings;
    return planPage(records, settings);
}

std::vector<PlannedBox> ofKind(const PagePlan& p, Kind kind) {
    std::vector<PlannedBox> boxes;
    for (const PlannedBox& b : p.boxes) {
        if (b.kind == kind) {
            boxes.push_back(b);
        }
    }
    return boxes;
}

void expectNoOverlaps(const PagePlan& p, const char* name) {
    for (std::size_t i = 0; i < p.boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < p.boxes.size(); ++j) {
            EXPECT_FALSE(p.boxes[i].rect.intersects(p.boxes[j].rect))
                << name << ": boxes " << i << " and " << j;
        }
    }
}

TEST(PagePlan, RulesAndFramesAlongCellEdgesBecomeTheCellsBorderSides) {
    // Two rows of two touching cells (96 x 20 pixels each) in a frame, a rule between the rows.
    const std::vector<PageRecord> records{
        shapeAt(0, 0, 2880, 600, 1),      textAt(0, 0, 1440, 300),   textAt(1440, 0, 1440, 300),
        lineFrom(0, 300, 2880 - 15, 300), textAt(0, 300, 1440, 300), textAt(1440, 300, 1440, 300)};
    for (const PageTarget target :
         {PageTarget::HtmlLayer, PageTarget::HtmlTable, PageTarget::Sheet}) {
        const PagePlan p = plan(records, target);
        ASSERT_EQ(p.boxes.size(), 4u);
        EXPECT_TRUE(p.drawn.empty());
        std::vector<std::int32_t> sides;
        for (const PlannedBox& b : p.boxes) {
            EXPECT_EQ(b.kind, Kind::Text);
            EXPECT_EQ(b.border.width, 1);
            sides.push_back(b.border.sides);
        }
        // Top row: the frame's top and its outer side; bottom row: the rule above, the frame's
        // bottom and outer side.
        EXPECT_EQ(sides, (std::vector<std::int32_t>{kTopSide | kLeftSide, kTopSide | kRightSide,
                                                    kTopSide | kLeftSide | kBottomSide,
                                                    kTopSide | kRightSide | kBottomSide}));
    }
}

TEST(PagePlan, GapsAlongARuleGetBorderOnlyBoxesOrStayALine) {
    // Cells from 0 to 80 and from 96 to 192 pixels under a rule from 0 to 192.
    const std::vector<PageRecord> gap{lineFrom(0, 300, 2880, 300), textAt(0, 300, 1200, 300),
                                      textAt(1440, 300, 1440, 300)};
    const PagePlan filled = plan(gap, PageTarget::Sheet);
    const auto fills = ofKind(filled, Kind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].rect, (PixelRect{80, 20, 96, 40}));
    EXPECT_EQ(fills[0].border.sides, kTopSide);
    EXPECT_EQ(fills[0].backColor, kNoBackground);
    EXPECT_TRUE(filled.drawn.empty());
    expectNoOverlaps(filled, "gap");

    // A tall text stands in the gap across the rule: that stretch stays a line, in a workbook
    // in the drawing, in HTML on a box of its own; the cells still take the rest.
    std::vector<PageRecord> blocked = gap;
    blocked.push_back(textAt(1215, 0, 210, 900));
    const PagePlan sheet = plan(blocked, PageTarget::Sheet);
    EXPECT_TRUE(ofKind(sheet, Kind::Fill).empty());
    ASSERT_EQ(sheet.drawn.size(), 1u);
    const auto& piece = std::get<LineRecord>(sheet.drawn[0]);
    EXPECT_EQ(piece.X1, 80 * 15);
    EXPECT_EQ(piece.X2, 95 * 15);
    const PagePlan html = plan(blocked, PageTarget::HtmlLayer);
    const auto rules = ofKind(html, Kind::Rule);
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0].rect, (PixelRect{80, 20, 96, 21}));
    for (const PagePlan* p : {&sheet, &html}) {
        EXPECT_EQ(ofKind(*p, Kind::Text)[0].border.sides, kTopSide);
    }

    // A line along no edge: a box of its own in HTML, the drawing in a workbook, or left out
    // and counted without drawings.
    const std::vector<PageRecord> alone{lineFrom(0, 1000, 2880, 1000), textAt(0, 0, 1440, 300)};
    EXPECT_EQ(ofKind(plan(alone, PageTarget::HtmlTable), Kind::Rule).size(), 1u);
    EXPECT_EQ(plan(alone, PageTarget::Sheet).drawn.size(), 1u);
    const PagePlan counted = plan(alone, PageTarget::Sheet, false);
    EXPECT_TRUE(counted.drawn.empty());
    EXPECT_EQ(counted.leftOut.leftOutRules, 1);
}

TEST(PagePlan, AFrameAlongNoEdgeIsOneBorderedBoxInHtmlAndItsSidesInAWorkbook) {
    ShapeRecord frame = shapeAt(0, 0, 2880, 1500, 1);
    frame.DrawWidth = 2;
    frame.ForeColor = 0x0000FF;
    const std::vector<PageRecord> records{frame, textAt(300, 300, 1440, 300)};
    const PagePlan html = plan(records, PageTarget::HtmlLayer);
    ASSERT_EQ(html.boxes.size(), 2u);
    EXPECT_EQ(html.boxes[0].kind, Kind::Rule); // first: beneath the text, as on the page
    EXPECT_EQ(html.boxes[0].rect, (PixelRect{0, 0, 192, 100}));
    EXPECT_EQ(html.boxes[0].border.sides, 15);
    EXPECT_EQ(html.boxes[0].border.width, 2);
    EXPECT_EQ(html.boxes[0].border.color, 0x0000FF);
    const PagePlan sheet = plan(records, PageTarget::Sheet);
    EXPECT_EQ(sheet.boxes.size(), 1u);
    EXPECT_EQ(sheet.drawn.size(), 4u);
}

TEST(PagePlan, AFilledRectangleBehindTextsBecomesTheirBackgroundAndBoxesAroundThem) {
    constexpr std::int32_t band = 0xF2E6DA, bar = 0xA05F1F;
    TextRecord own = textAt(1440, 0, 720, 300);
    own.BackColor = 0x00FFFF; // its own background paints over the band
    const std::vector<PageRecord> records{
        shapeAt(0, 0, 2880, 300, 0, band), // the stripe, then the texts over it
        textAt(0, 0, 1200, 300), own, textAt(2400, 150, 480, 300), // half outside: keeps no colour
        shapeAt(0, 600, 300, 900, 0, bar)};                        // a bar with nothing over it
    for (const PageTarget target : {PageTarget::HtmlLayer, PageTarget::Sheet}) {
        const PagePlan p = plan(records, target);
        expectNoOverlaps(p, "stripe");
        const auto texts = ofKind(p, Kind::Text);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].backColor, band);
        EXPECT_EQ(texts[1].backColor, 0x00FFFF);
        EXPECT_EQ(texts[2].backColor, kNoBackground);
        // The stripe's pixels are its texts' and its fills', nothing else.
        std::int64_t area = texts[0].rect.width() * texts[0].rect.height() +
                            texts[1].rect.width() * texts[1].rect.height();
        int bars = 0;
        for (const PlannedBox& f : ofKind(p, Kind::Fill)) {
            if (f.backColor == bar) {
                ++bars;
                EXPECT_EQ(f.rect, (PixelRect{0, 40, 20, 100}));
                continue;
            }
            EXPECT_EQ(f.backColor, band);
            EXPECT_EQ(f.border.sides, 0);
            area += f.rect.width() * f.rect.height();
        }
        EXPECT_EQ(bars, 1);
        EXPECT_EQ(area, 192 * 20 - (192 - 160) * 10); // less the lower text's corner
        EXPECT_TRUE(p.drawn.empty());
    }
}

TEST(PagePlan, AFillUnderADrawnRecordGoesIntoTheDrawingBeneathItInHtml) {
    constexpr std::int32_t band = 0xF2E6DA;
    ShapeRecord stamp = shapeAt(0, 0, 2880, 600, 1);
    stamp.Shape = 2;
    const std::vector<PageRecord> over{shapeAt(0, 0, 2880, 300, 0, band), textAt(0, 0, 1440, 300),
                                       stamp};
    const PagePlan html = plan(over, PageTarget::HtmlLayer);
    EXPECT_TRUE(ofKind(html, Kind::Fill).empty());
    ASSERT_EQ(ofKind(html, Kind::Text).size(), 1u);
    EXPECT_EQ(ofKind(html, Kind::Text)[0].backColor, kNoBackground);
    ASSERT_EQ(html.drawn.size(), 2u); // the band, then the oval over it
    EXPECT_EQ(std::get<ShapeRecord>(html.drawn[0]).FillColor, band);
    EXPECT_EQ(std::get<ShapeRecord>(html.drawn[1]).Shape, 2);
    // In a workbook the drawing lies over the cells anyway: the band stays shaded cells.
    const PagePlan sheet = plan(over, PageTarget::Sheet);
    EXPECT_EQ(ofKind(sheet, Kind::Text)[0].backColor, band);
    EXPECT_EQ(sheet.drawn.size(), 1u);
    // An oval drawn before the band lies under it: the band stays boxes.
    const std::vector<PageRecord> under{stamp, shapeAt(0, 0, 2880, 300, 0, band),
                                        textAt(0, 0, 1440, 300)};
    EXPECT_EQ(ofKind(plan(under, PageTarget::HtmlLayer), Kind::Text)[0].backColor, band);
}

TEST(PagePlan, WhatHasNoBoxFormIsListedForTheDrawingOrCounted) {
    ShapeRecord oval = shapeAt(0, 0, 1440, 720, 1);
    oval.Shape = 2;
    const ShapeRecord hatch = shapeAt(1440, 0, 1440, 720, 5);
    const std::vector<PageRecord> records{lineFrom(0, 0, 1440, 720), oval, hatch};
    const PagePlan drawn = plan(records, PageTarget::HtmlLayer);
    EXPECT_TRUE(drawn.boxes.empty());
    ASSERT_EQ(drawn.drawn.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<LineRecord>(drawn.drawn[0]));
    EXPECT_EQ(std::get<ShapeRecord>(drawn.drawn[2]).FillStyle, 5);
    // Without drawings the hatch's outline stays, as a bordered box.
    const PagePlan counted = plan(records, PageTarget::HtmlLayer, false);
    EXPECT_TRUE(counted.drawn.empty());
    EXPECT_EQ(counted.leftOut.leftOutLines, 1);
    EXPECT_EQ(counted.leftOut.leftOutShapes, 1);
    EXPECT_EQ(counted.leftOut.leftOutFills, 1);
    ASSERT_EQ(counted.boxes.size(), 1u);
    EXPECT_EQ(counted.boxes[0].border.sides, 15);
}

TEST(PagePlan, TextsOverlappingByAPixelOrTwoMeetInATableOrWorkbook) {
    // Rows 20 pixels high, each 30 twips (2 pixels) into the one above; a column 1 pixel into
    // its neighbour; and a text well inside another, which stays where it is.
    const std::vector<PageRecord> records{textAt(0, 0, 1440, 300), textAt(0, 270, 1440, 300),
                                          textAt(1425, 0, 1440, 300), textAt(300, 330, 300, 150)};
    const PagePlan sheet = plan(records, PageTarget::Sheet);
    const auto texts = ofKind(sheet, Kind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1].rect, (PixelRect{0, 20, 96, 38}));
    EXPECT_EQ(texts[2].rect, (PixelRect{96, 0, 191, 20}));
    EXPECT_EQ(texts[3].rect, (PixelRect{20, 22, 40, 32}));
    // In layers every text keeps its place.
    EXPECT_EQ(ofKind(plan(records, PageTarget::HtmlLayer), Kind::Text)[1].rect,
              (PixelRect{0, 18, 96, 38}));
}

TEST(PagePlan, APageOfVeryManyLinesKeepsItsLaterLinesAsTheyAreDrawn) {
    // 6,000 rows of texts, a rule on every row's top: past the page's budget of box visits the
    // rules stay lines of their own instead of each walking every box.
    std::vector<PageRecord> records;
    for (std::int32_t r = 0; r < 6000; ++r) {
        records.emplace_back(textAt(0, r * 30, 1440, 30));
    }
    for (std::int32_t r = 0; r < 6000; ++r) {
        records.emplace_back(lineFrom(0, r * 30, 1425, r * 30));
    }
    const PagePlan p = plan(records, PageTarget::HtmlLayer);
    const auto texts = ofKind(p, Kind::Text);
    ASSERT_EQ(texts.size(), 6000u);
    const auto rules = ofKind(p, Kind::Rule);
    EXPECT_GT(rules.size(), 0u);
    EXPECT_LT(rules.size(), 6000u);
    // The first rules became the texts' top borders.
    EXPECT_EQ(texts[0].border.sides, kTopSide);
    EXPECT_EQ(texts.back().border.sides, 0);
}

TEST(PagePlan, AFrameReachingBeyondTheRecordsIntegersKeepsItsSidesWithinThem) {
    // Its right and bottom sides lie past 2^31 twips: they are taken at the last position.
    const ShapeRecord frame =
        shapeAt(2'000'000'000, 2'000'000'000, 2'000'000'000, 2'000'000'000, 1);
    const PagePlan p = plan({frame}, PageTarget::Sheet);
    ASSERT_EQ(p.drawn.size(), 4u);
    const auto& right = std::get<LineRecord>(p.drawn[3]);
    EXPECT_EQ(right.X1, 2'147'483'647);
    EXPECT_EQ(right.Y1, 2'000'000'000);
    EXPECT_EQ(right.Y2, 2'147'483'647);
}

// The visible records of a page, as the export's page walk sees them.
class Collect : public reportfile::PageRecordVisitor {
public:
    std::vector<PageRecord> records;
    void textRecord(const TextRecord& r) override { records.emplace_back(r); }
    void imageRecord(const reportfile::ImageRecord& r) override { records.emplace_back(r); }
    void lineRecord(const LineRecord& r) override { records.emplace_back(r); }
    void shapeRecord(const ShapeRecord& r) override { records.emplace_back(r); }
};

class RealReportPlan : public ExportTest {};

TEST_F(RealReportPlan, WorkbookPagesKeepEveryTextInACellOfItsOwn) {
    for (const auto& [name, report] :
         {std::pair{"invoice", reports::invoice()}, std::pair{"sales", reports::salesReport()}}) {
        printing::EmptyPrinterList noPrinters;
        reportfile::qvxFile file(noPrinters);
        file.OpenFile(save(report, std::string(name) + ".qof").string());
        Collect page;
        file.PrintPage(page, 1);
        PlanSettings settings;
        settings.target = PageTarget::Sheet;
        settings.marginLeft = file.MarginLeft();
        settings.marginTop = file.MarginTop();
        const PagePlan p = planPage(page.records, settings);
        std::size_t texts = 0;
        for (const PageRecord& r : page.records) {
            texts += std::holds_alternative<TextRecord>(r);
        }
        EXPECT_EQ(ofKind(p, Kind::Text).size(), texts) << name;
        EXPECT_TRUE(ofKind(p, Kind::Rule).empty()) << name;
        expectNoOverlaps(p, name);
        for (const PlannedBox& b : p.boxes) {
            // No row or column of a pixel for a rule.
            EXPECT_GT(std::min(b.rect.width(), b.rect.height()), 1) << name;
        }
    }
}

TEST(PagePlan, SubtractRectsLeavesExactlyTheAreaOutsideTheHoles) {
    const PixelRect area{0, 0, 40, 30};
    const std::vector<std::vector<PixelRect>> cases{
        {},
        {{10, 10, 20, 20}},
        {{-5, -5, 10, 50}, {30, 0, 45, 10}},
        {{5, 5, 25, 25}, {15, 15, 35, 28}, {0, 29, 40, 30}},
        {{0, 0, 40, 30}},
        {{100, 100, 110, 110}}};
    for (const auto& holes : cases) {
        const auto pieces = subtractRects(area, holes);
        ASSERT_TRUE(pieces);
        std::vector<int> count(40 * 30, 0);
        for (const PixelRect& r : *pieces) {
            for (std::int64_t y = r.top; y < r.bottom; ++y) {
                for (std::int64_t x = r.left; x < r.right; ++x) {
                    ASSERT_TRUE(x >= 0 && x < 40 && y >= 0 && y < 30);
                    ++count[std::size_t(y * 40 + x)];
                }
            }
        }
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inHole =
                    std::any_of(holes.begin(), holes.end(), [&](const PixelRect& h) {
                        return x >= h.left && x < h.right && y >= h.top && y < h.bottom;
                    });
                EXPECT_EQ(count[std::size_t(y * 40 + x)], inHole ? 0 : 1) << x << "," << y;
            }
        }
    }
    // Holes in a checkerboard too fine to work out give nothing.
    std::vector<PixelRect> fine;
    for (int i = 0; i < 400; ++i) {
        fine.push_back({i * 2, i * 2, i * 2 + 1, i * 2 + 1});
    }
    EXPECT_FALSE(subtractRects({0, 0, 800, 800}, fine));
}

} // namespace
} // namespace qof::reportexport
