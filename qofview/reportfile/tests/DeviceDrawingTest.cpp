#include "qofview/reportfile/DeviceDrawing.h"

#include "platform/gdi/RecordingDeviceContext.h"
#include "qofview/reportfile/TextBox.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace qof;
using namespace qof::reportfile;
using gdi::DrawingKind;
using gdi::Point;
using gdi::Rect;

TEST(DeviceDrawing, BorderOfTopAndBottomDrawsThreeRingsAndShrinksTheBox) {
    gdi::RecordingDeviceContext dc;
    Rect box{10, 20, 110, 70};
    DesenharBorda(dc, box, 1 + 8, 3, 0x0000FF, EstiloCaneta(0));

    const auto lines = dc.drawingsOf(DrawingKind::Line);
    ASSERT_EQ(lines.size(), 6u);
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(lines[2 * ring].from, (Point{10, 20 + ring}));
        EXPECT_EQ(lines[2 * ring].to, (Point{109, 20 + ring}));
        EXPECT_EQ(lines[2 * ring + 1].from, (Point{109, 69 - ring}));
        EXPECT_EQ(lines[2 * ring + 1].to, (Point{10, 69 - ring}));
        EXPECT_EQ(lines[2 * ring].pen,
                  (gdi::PenSpec{gdi::PenStyle::Solid, 1, 0x0000FF, gdi::PenKind::Geometric}));
    }
    EXPECT_EQ(box, (Rect{10, 23, 110, 67}));
    EXPECT_EQ(dc.liveObjectCount(), 0);
    EXPECT_EQ(dc.selectedPen().kind, gdi::PenKind::Cosmetic); // the previous pen is back
}

TEST(DeviceDrawing, BorderStylesGiveTheirPenStyles) {
    const std::pair<int, gdi::PenStyle> cases[] = {
        {0, gdi::PenStyle::Solid}, {1, gdi::PenStyle::Dash},    {2, gdi::PenStyle::Dot},
        {3, gdi::PenStyle::Solid}, {4, gdi::PenStyle::DashDot}, {9, gdi::PenStyle::Solid}};
    for (const auto& [borderStyle, penStyle] : cases) {
        gdi::RecordingDeviceContext dc;
        Rect box{0, 0, 10, 10};
        DesenharBorda(dc, box, 2, 1, 0, EstiloCaneta(borderStyle));
        ASSERT_EQ(dc.drawingsOf(DrawingKind::Line).size(), 1u);
        EXPECT_EQ(dc.drawingsOf(DrawingKind::Line)[0].pen.style, penStyle) << borderStyle;
    }
}

TEST(DeviceDrawing, BorderOfWidthZeroDrawsNothing) {
    gdi::RecordingDeviceContext dc;
    Rect box{0, 0, 10, 10};
    DesenharBorda(dc, box, 15, 0, 0, 0);
    EXPECT_TRUE(dc.drawingsOf(DrawingKind::Line).empty());
    EXPECT_EQ(box, (Rect{0, 0, 10, 10}));
}

TEST(DeviceDrawing, BackgroundModeChangesOnlyWhenItDiffers) {
    gdi::RecordingDeviceContext dc;
    FundoTransparente(dc, true);
    FundoTransparente(dc, true);
    EXPECT_EQ(dc.callsNamed("setBackgroundMode").size(), 1u);
    EXPECT_EQ(dc.backgroundMode(), gdi::BackgroundMode::Transparent);
    FundoTransparente(dc, false);
    EXPECT_EQ(dc.backgroundMode(), gdi::BackgroundMode::Opaque);
}

TEST(DeviceDrawing, FillUsesASolidBrushOfItsOwn) {
    gdi::RecordingDeviceContext dc;
    PreencherRetangulo(dc, {1, 2, 3, 4}, 0x00FFFF);
    const auto fills = dc.drawingsOf(DrawingKind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].box, (Rect{1, 2, 3, 4}));
    EXPECT_EQ(fills[0].brush.kind, gdi::BrushKind::Solid);
    EXPECT_EQ(fills[0].brush.colour, 0x00FFFFu);
    EXPECT_EQ(dc.liveObjectCount(), 0);
}

TEST(TextBox, RoundsUpToTheNextWholeNumber) {
    const std::pair<double, std::int32_t> cases[] = {
        {2.0, 2}, {2.1, 3},          {-1.5, -1},
        {0, 0},   {std::nan(""), 0}, {1e12, std::numeric_limits<std::int32_t>::max()}};
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(ArredondarAcima(value), expected) << value;
    }
}

TEST(TextBox, BoxAndItsMeasuresRoundTrip) {
    Rect box;
    DefinirRetangulo(box, 20, 10, 30, 40);
    EXPECT_EQ(box, (Rect{10, 20, 50, 50}));
    int top = 0, left = 0, height = 0, width = 0;
    MedidasRetangulo(box, top, left, height, width);
    EXPECT_EQ(std::make_tuple(top, left, height, width), std::make_tuple(20, 10, 30, 40));
}
