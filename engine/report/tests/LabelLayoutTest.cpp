// The label grid: rows that fit, a row's width against the page, and the two filling orders.
#include "engine/report/LabelLayout.h"

#include <gtest/gtest.h>

namespace qof::report {
namespace {

LabelLayout::Settings a4Labels(double widthMm, double heightMm, int columns) {
    LabelLayout::Settings s;
    s.paper = *paperForCode(9);
    s.labelWidth = widthMm * kTwipsPerMm;
    s.labelHeight = heightMm * kTwipsPerMm;
    s.columns = columns;
    return s;
}

TEST(LabelLayout, PapersByCode) {
    ASSERT_TRUE(paperForCode(9));
    EXPECT_NEAR(paperForCode(9)->width, 210 * kTwipsPerMm, 0.01);
    EXPECT_NEAR(paperForCode(9)->height, 297 * kTwipsPerMm, 0.01);
    ASSERT_TRUE(paperForCode(1));
    EXPECT_NEAR(paperForCode(1)->width, 12240, 0.01);
    EXPECT_NEAR(paperForCode(1)->height, 15840, 0.01);
    // Landscape sheets of the table come back portrait.
    ASSERT_TRUE(paperForCode(4));
    EXPECT_LT(paperForCode(4)->width, paperForCode(4)->height);
    EXPECT_FALSE(paperForCode(0));
    EXPECT_FALSE(paperForCode(256));
    EXPECT_FALSE(paperForCode(70000));
}

TEST(LabelLayout, RowsAndFitWithTheRoundingOfMillimetres) {
    struct Case {
        double width, height, top, bottom, left;
        int columns;
        int rows;
        bool fits;
    };
    const Case cases[] = {
        {70, 29.7, 0, 0, 0, 3, 10, true}, // 3 × 70 = 210 and 10 × 29.7 = 297 exactly
        {70, 29.7, 0, 0, 0.01, 3, 10, false},
        {70, 29.7, 0, 0.1, 0, 3, 9, true},
        {99.1, 38.1, 15.1, 15.1, 4.65, 2, 7, true},
        {63.5, 38.1, 15.15, 15.15, 7.2, 3, 7, true},
        {200, 300, 0, 0, 0, 1, 0, false},   // taller than the sheet
        {50, 20, 150, 150, 0, 1, 0, false}, // margins leave no room
        {0, 20, 0, 0, 0, 1, 14, false},
        {50, 20, 0, 0, 0, 0, 14, true}, // no columns count as one
    };
    for (const auto& c : cases) {
        auto s = a4Labels(c.width, c.height, c.columns);
        s.marginTop = c.top * kTwipsPerMm;
        s.marginBottom = c.bottom * kTwipsPerMm;
        s.marginLeft = c.left * kTwipsPerMm;
        const LabelLayout layout(s);
        EXPECT_EQ(layout.rows(), c.rows) << c.width << " x " << c.height;
        EXPECT_EQ(layout.fits(), c.fits) << c.width << " x " << c.height;
    }
}

TEST(LabelLayout, RowGapsCountBetweenRowsOnly) {
    struct Case {
        double height, gap; // mm
        int rows;
    };
    const Case cases[] = {
        {25.4, 0, 11},    // 297 / 25.4 = 11.7
        {25.4, 2, 10},    // 10 rows and 9 gaps: 272 mm; 11 and 10: 299.4
        {27, 0, 11},      // 11 × 27 = 297 exactly: the last gap is not needed
        {27, 1, 10},      // 11 rows would take 307
        {27, -27, 0},     // no pitch: nothing fits
        {148.5, 1000, 1}, // one row whatever the gap
    };
    for (const auto& c : cases) {
        auto s = a4Labels(50, c.height, 1);
        s.rowGap = c.gap * kTwipsPerMm;
        const LabelLayout layout(s);
        EXPECT_EQ(layout.rows(), c.rows) << c.height << " + " << c.gap;
        if (c.rows > 1) {
            EXPECT_DOUBLE_EQ(layout.place(1).y, (c.height + c.gap) * kTwipsPerMm);
        }
    }
}

TEST(LabelLayout, LabelModeFillsRowsOtherwiseColumnsFirst) {
    auto s = a4Labels(60, 90, 3); // 3 columns, 3 rows a sheet
    s.columnGap = 100;
    s.labelMode = true;
    const LabelLayout across(s);
    s.labelMode = false;
    const LabelLayout down(s);
    struct Case {
        int k;
        int sheet, acrossColumn, acrossRow, downColumn, downRow;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 1}, {2, 0, 2, 0, 0, 2}, {3, 0, 0, 1, 1, 0},
        {5, 0, 2, 1, 1, 2}, {8, 0, 2, 2, 2, 2}, {9, 1, 0, 0, 0, 0}, {13, 1, 1, 1, 1, 1},
    };
    for (const auto& c : cases) {
        const LabelPlace a = across.place(c.k);
        const LabelPlace d = down.place(c.k);
        EXPECT_EQ(a.sheet, c.sheet) << c.k;
        EXPECT_EQ(d.sheet, c.sheet) << c.k;
        EXPECT_EQ(a.column, c.acrossColumn) << c.k;
        EXPECT_EQ(a.row, c.acrossRow) << c.k;
        EXPECT_EQ(d.column, c.downColumn) << c.k;
        EXPECT_EQ(d.row, c.downRow) << c.k;
        EXPECT_DOUBLE_EQ(a.x, a.column * (60 * kTwipsPerMm + 100));
        EXPECT_DOUBLE_EQ(a.y, a.row * 90 * kTwipsPerMm);
    }
}

} // namespace
} // namespace qof::report
