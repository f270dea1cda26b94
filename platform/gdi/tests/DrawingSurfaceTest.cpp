#include "platform/gdi/DrawingSurface.h"

#include "platform/gdi/RecordingDeviceContext.h"

#include <functional>
#include <gtest/gtest.h>

using namespace qof::gdi;

TEST(DrawingSurface, ConvertsTwipsToNearestPixelsWithHalvesToEven) {
    RecordingDeviceContext dc; // 96 pixels per inch: 15 twips a pixel
    DrawingSurface surface(dc);
    EXPECT_EQ(surface.TwipsPerPixelX(), 15);
    const std::pair<double, int> cases[] = {{22.5, 2}, {37.5, 2},   {52.5, 4}, {7, 0},
                                            {8, 1},    {-22.5, -2}, {985, 66}};
    for (const auto& [twips, pixels] : cases) {
        EXPECT_EQ(surface.toPixelsX(twips), pixels) << twips;
    }
}

TEST(DrawingSurface, BoxCoversBothCornersAndLeavesTheCurrentPointAtTheSecond) {
    RecordingDeviceContext dc;
    DrawingSurface surface(dc);
    surface.setFillStyle(0);
    surface.setFillColor(0x00FF00);
    surface.setCurrentX(150);
    surface.setCurrentY(300);
    surface.BoxStep(1500, 750, 0xFF);

    const auto boxes = dc.drawingsOf(DrawingKind::Rectangle);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].box, (Rect{10, 20, 111, 71}));
    EXPECT_EQ(boxes[0].pen, (PenSpec{PenStyle::Solid, 1, 0xFF, PenKind::Cosmetic}));
    EXPECT_EQ(boxes[0].brush, (BrushSpec{BrushKind::Solid, 0x00FF00, HatchStyle::Horizontal}));
    EXPECT_EQ(surface.CurrentX(), 1650);
    EXPECT_EQ(surface.CurrentY(), 1050);
    EXPECT_EQ(dc.callsNamed("Box").at(0), (DeviceCall{"Box", {150, 300, 1650, 1050, 0xFF}, {}}));
}

TEST(DrawingSurface, FillStylesGiveTheirBrushes) {
    RecordingDeviceContext dc;
    DrawingSurface surface(dc);
    surface.setFillColor(0x123456);
    const BrushSpec expected[] = {
        {BrushKind::Solid, 0x123456, HatchStyle::Horizontal},
        {BrushKind::Hollow, 0, HatchStyle::Horizontal},
        {BrushKind::Hatched, 0x123456, HatchStyle::Horizontal},
        {BrushKind::Hatched, 0x123456, HatchStyle::Vertical},
        {BrushKind::Hatched, 0x123456, HatchStyle::UpwardDiagonal},
        {BrushKind::Hatched, 0x123456, HatchStyle::DownwardDiagonal},
        {BrushKind::Hatched, 0x123456, HatchStyle::Cross},
        {BrushKind::Hatched, 0x123456, HatchStyle::DiagonalCross},
    };
    for (int style = 0; style <= 7; ++style) {
        surface.setFillStyle(style);
        surface.BoxStep(150, 150, 0);
    }
    const auto boxes = dc.drawingsOf(DrawingKind::Rectangle);
    ASSERT_EQ(boxes.size(), 8u);
    for (int style = 0; style <= 7; ++style) {
        EXPECT_EQ(boxes[style].brush, expected[style]) << style;
    }
}

TEST(DrawingSurface, DrawStylesGivePensAndWideLinesAreSolid) {
    const PenStyle thin[] = {PenStyle::Solid,      PenStyle::Dash,       PenStyle::Dot,
                             PenStyle::DashDot,    PenStyle::DashDotDot, PenStyle::Null,
                             PenStyle::InsideFrame};
    const PenStyle wide[] = {PenStyle::Solid,      PenStyle::Solid, PenStyle::Solid,
                             PenStyle::Solid,      PenStyle::Solid, PenStyle::Null,
                             PenStyle::InsideFrame};
    for (const int width : {1, 3}) {
        RecordingDeviceContext dc;
        DrawingSurface surface(dc);
        surface.setDrawWidth(width);
        for (int style = 0; style <= 6; ++style) {
            surface.setDrawStyle(style);
            surface.LineStep(300, 0, 0xFF);
        }
        const auto lines = dc.drawingsOf(DrawingKind::Line);
        ASSERT_EQ(lines.size(), 7u);
        for (int style = 0; style <= 6; ++style) {
            EXPECT_EQ(lines[style].pen.style, (width == 1 ? thin : wide)[style]) << style;
            EXPECT_EQ(lines[style].pen.width, width);
            EXPECT_EQ(lines[style].from, (Point{20 * style, 0}));
            EXPECT_EQ(lines[style].to, (Point{20 * style + 20, 0}));
        }
    }
}

TEST(DrawingSurface, RefusedValuesThrowAndKeepTheOldValue) {
    RecordingDeviceContext dc;
    DrawingSurface surface(dc);
    surface.setDrawStyle(2);
    surface.setDrawMode(7);
    surface.setFillStyle(4);
    surface.Font().setSize(12);
    const std::pair<std::function<void()>, std::function<bool()>> cases[] = {
        {[&] { surface.setDrawStyle(7); }, [&] { return surface.DrawStyle() == 2; }},
        {[&] { surface.setDrawWidth(0); }, [&] { return surface.DrawWidth() == 1; }},
        {[&] { surface.setDrawMode(0); }, [&] { return surface.DrawMode() == 7; }},
        {[&] { surface.setDrawMode(17); }, [&] { return surface.DrawMode() == 7; }},
        {[&] { surface.setFillStyle(8); }, [&] { return surface.FillStyle() == 4; }},
        {[&] { surface.Font().setSize(0); }, [&] { return surface.Font().Size() == 12; }},
        {[&] { surface.Font().setName(u""); }, [&] { return surface.Font().Name() == u"Arial"; }},
    };
    for (const auto& [set, kept] : cases) {
        try {
            set();
            ADD_FAILURE() << "accepted";
        } catch (const SurfaceError& e) {
            EXPECT_EQ(e.number(), 380);
        }
        EXPECT_TRUE(kept());
    }
    EXPECT_EQ(dc.mixMode(), MixMode::XorPen);
}

TEST(DrawingSurface, CircleAspectChoosesWhichRadiusIsGiven) {
    struct Case {
        double aspect;
        Rect box;
    };
    const Case cases[] = {
        {1.0, {10, 10, 31, 31}}, {0.5, {10, 15, 31, 26}}, {2.0, {15, 10, 26, 31}}};
    for (const Case& c : cases) {
        RecordingDeviceContext dc;
        DrawingSurface surface(dc);
        surface.setCurrentX(150);
        surface.setCurrentY(100);
        surface.CircleStep(150, 200, 150, 0xFF0000, c.aspect);
        const auto ellipses = dc.drawingsOf(DrawingKind::Ellipse);
        ASSERT_EQ(ellipses.size(), 1u);
        EXPECT_EQ(ellipses[0].box, c.box) << c.aspect;
        EXPECT_EQ(ellipses[0].pen.colour, 0xFF0000u);
        EXPECT_EQ(surface.CurrentX(), 300);
        EXPECT_EQ(surface.CurrentY(), 300);
    }
}

TEST(DrawingSurface, ForeColorAlsoSetsTheTextColour) {
    RecordingDeviceContext dc;
    DrawingSurface surface(dc);
    surface.setForeColor(0x0000FF);
    EXPECT_EQ(dc.textColour(), 0x0000FFu);
}

TEST(DrawingSurface, DrawingAndFontChangesLeaveOneLiveObject) {
    RecordingDeviceContext dc;
    {
        DrawingSurface surface(dc);
        for (int i = 0; i < 2000; ++i) {
            surface.Font().setSize(8 + i % 5);
            surface.Font().setBold(i % 2 == 0);
            surface.hdc().textOut({0, 0}, u"x", std::nullopt);
            surface.setFillStyle(i % 8);
            surface.BoxStep(100, 100, 0);
            surface.CircleStep(10, 10, 50, 0);
            surface.LineStep(10, 10, 0);
        }
        EXPECT_EQ(dc.liveObjectCount(), 1); // the surface's font
        EXPECT_EQ(dc.selectedFont().pointSize, 12);
        EXPECT_TRUE(dc.selectedFont().bold == false);
    }
    EXPECT_EQ(dc.liveObjectCount(), 0);
}
