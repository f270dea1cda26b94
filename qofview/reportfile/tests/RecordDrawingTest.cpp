// Drawing single records onto a recording device context at 15 twips a pixel; the font model
// makes a font of n points at 96 pixels per inch 4n/3 pixels high and half that wide.
#include "qofview/reportfile/RecordDrawing.h"

#include "platform/gdi/RecordingDeviceContext.h"
#include "testsupport/ImageBytes.h"

#include <gtest/gtest.h>

using namespace qof;
using namespace qof::reportfile;
using gdi::DeviceCall;
using gdi::DrawingKind;
using gdi::Rect;

namespace {

constexpr gdi::Colour kFore = 0x0000FF;

struct Page {
    gdi::RecordingDeviceContext dc;
    gdi::DrawingSurface surface{dc};
    std::vector<std::u16string> names{u"", u"Arial", u"Courier New"};
    std::optional<std::string> pictureBytes;
    RecordDrawing drawing{surface, PageMeasures{0, 0, 15, 15}, names,
                          [this](const ImageRecord&) { return pictureBytes; }};

    std::vector<DeviceCall> surfaceCalls() const {
        std::vector<DeviceCall> out;
        for (const DeviceCall& c : dc.calls()) {
            if (c.name == "Box" || c.name == "Line" || c.name == "Circle") {
                out.push_back(c);
            }
        }
        return out;
    }
};

ShapeRecord shape(std::uint8_t kind, int width, int height, std::uint8_t fillStyle) {
    ShapeRecord r;
    r.Left = 100;
    r.Top = 200;
    r.Width = width;
    r.Height = height;
    r.DrawWidth = 1;
    r.DrawMode = 13;
    r.ForeColor = kFore;
    r.Shape = kind;
    r.FillStyle = fillStyle;
    r.Visible = true;
    return r;
}

TextRecord text(std::u16string content) {
    TextRecord r;
    r.Left = 150;
    r.Top = 300;
    r.Width = 1500;
    r.Height = 150; // box of pixels (10, 20) to (110, 30)
    r.FontIndex = 1;
    r.FontSize = 15; // 20-pixel lines, 10-pixel characters
    r.BackColor = 0xFFFFFF;
    r.Visible = true;
    r.Text = std::move(content);
    return r;
}

DeviceCall line(double x1, double y1, double x2, double y2) {
    return {"Line", {x1, y1, x2, y2, kFore}, {}};
}

std::vector<DeviceCall> outline(double l, double t, double r, double b) {
    return {line(l, t, r, t), line(r, t, r, b), line(r, b, l, b), line(l, b, l, t)};
}

struct ShapeCase {
    const char* name;
    ShapeRecord record;
    std::vector<DeviceCall> calls; // in twips
};

void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.name;
}

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

} // namespace

TEST_P(ShapeTest, DrawsInTwips) {
    Page page;
    page.drawing.DrawShapeRecord(GetParam().record);
    EXPECT_EQ(page.surfaceCalls(), GetParam().calls);
    const bool hollow = GetParam().record.FillStyle == 1;
    EXPECT_EQ(page.dc.backgroundMode(),
              hollow ? gdi::BackgroundMode::Transparent : gdi::BackgroundMode::Opaque);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(
        // Side 985 (one pixel off the height), 500 twips right of Left.
        ShapeCase{"square", shape(1, 2000, 1000, 0), {{"Box", {600, 200, 1585, 1185, kFore}, {}}}},
        ShapeCase{"rounded square",
                  shape(5, 1000, 2000, 0),
                  {{"Box", {100, 700, 1085, 1685, kFore}, {}}}},
        ShapeCase{"hollow square", shape(1, 2000, 1000, 1), outline(600, 200, 1585, 1185)},
        // Radius 492, centre 492 twips right of and below the corner.
        ShapeCase{"circle", shape(3, 1000, 1000, 0), {{"Circle", {592, 692, 492, kFore, 1}, {}}}},
        ShapeCase{"circle in a tall box",
                  shape(3, 1000, 2000, 6),
                  {{"Circle", {592, 1192, 492, kFore, 1}, {}}}},
        ShapeCase{
            "rectangle", shape(0, 2000, 1000, 0), {{"Box", {100, 200, 2085, 1185, kFore}, {}}}},
        ShapeCase{"hollow rounded rectangle", shape(4, 2000, 1000, 1),
                  outline(100, 200, 2085, 1185)},
        ShapeCase{
            "wide oval", shape(2, 2000, 1000, 2), {{"Circle", {1092, 692, 992, kFore, 0.5}, {}}}},
        ShapeCase{
            "tall oval", shape(2, 1000, 2000, 2), {{"Circle", {592, 1192, 992, kFore, 2}, {}}}},
        ShapeCase{"oval of width 0", shape(2, 0, 1000, 0), {}},
        ShapeCase{"unknown shape", shape(6, 1000, 1000, 0), {}}));

TEST(RecordDrawing, LineTakesItsStyleAndPaintsDashGapsOpaque) {
    Page page;
    LineRecord r;
    r.X1 = 150;
    r.Y1 = 300;
    r.X2 = 1500;
    r.Y2 = 300;
    r.DrawStyle = 1;
    r.DrawWidth = 1;
    r.DrawMode = 7;
    r.ForeColor = kFore;
    r.Visible = true;
    page.drawing.DrawLineRecord(r);
    const auto lines = page.dc.drawingsOf(DrawingKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].from, (gdi::Point{10, 20}));
    EXPECT_EQ(lines[0].to, (gdi::Point{100, 20}));
    EXPECT_EQ(lines[0].pen.style, gdi::PenStyle::Dash);
    EXPECT_EQ(lines[0].mixMode, gdi::MixMode::XorPen);
    EXPECT_EQ(lines[0].backgroundMode, gdi::BackgroundMode::Opaque);

    r.DrawStyle = 9; // a style the surface refuses ends the page
    EXPECT_THROW(page.drawing.DrawLineRecord(r), gdi::SurfaceError);
    r.Visible = false;
    page.drawing.DrawLineRecord(r);
    EXPECT_EQ(page.dc.drawingsOf(DrawingKind::Line).size(), 1u);
}

TEST(RecordDrawing, AutoSizedTextWithBackgroundAndTopAndBottomBorder) {
    Page page;
    TextRecord r = text(u"aaa bbb");
    r.AutoSize = true;
    r.WordWrap = -1;
    r.BackColor = 0x00FFFF;
    r.BorderSides = 1 + 8;
    r.BorderWidth = 3;
    r.BorderColor = 0xFF0000;
    page.drawing.DrawTextRecord(r);

    // One 20-pixel line, plus the border width once for each of the two sides.
    const auto fills = page.dc.drawingsOf(DrawingKind::Fill);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].box, (Rect{10, 20, 110, 46}));
    EXPECT_EQ(page.dc.drawingsOf(DrawingKind::Line).size(), 6u);
    const auto formatted = page.dc.callsNamed("drawText");
    ASSERT_EQ(formatted.size(), 2u); // measuring, then writing in the shrunk box
    EXPECT_EQ(std::vector<double>(formatted[1].args.begin(), formatted[1].args.begin() + 4),
              (std::vector<double>{10, 23, 110, 43}));
    const auto texts = page.dc.drawingsOf(DrawingKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].backgroundMode, gdi::BackgroundMode::Transparent);
    EXPECT_EQ(texts[0].font.name, u"Arial");
    EXPECT_EQ(texts[0].font.pointSize, 15);
}

TEST(RecordDrawing, AutoSizeWithoutWrapKeepsTheRightEdgeOfARightAlignedBox) {
    Page page;
    TextRecord r = text(u"abcd");
    r.AutoSize = true;
    r.Alignment = 1;
    page.drawing.DrawTextRecord(r);
    const auto formatted = page.dc.callsNamed("drawText");
    ASSERT_EQ(formatted.size(), 2u);
    EXPECT_EQ(std::vector<double>(formatted[1].args.begin(), formatted[1].args.begin() + 5),
              (std::vector<double>{70, 20, 110, 30, 2}));
}

TEST(RecordDrawing, FontIndexOutsideTheTableKeepsThePreviousName) {
    Page page;
    TextRecord first = text(u"a");
    first.FontIndex = 2;
    page.drawing.DrawTextRecord(first);
    for (const std::int16_t index : {7, -1, 0}) {
        TextRecord next = text(u"b");
        next.FontIndex = index;
        next.FontSize = 9;
        next.Bold = true;
        page.drawing.DrawTextRecord(next);
    }
    const auto texts = page.dc.drawingsOf(DrawingKind::Text);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].font.name, u"Courier New");
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(texts[i].font.name, u"Courier New");
        EXPECT_EQ(texts[i].font.pointSize, 9);
        EXPECT_TRUE(texts[i].font.bold);
    }
}

TEST(RecordDrawing, AngleVerticalAlignmentAndJustificationChooseTheTextPath) {
    struct Case {
        std::int16_t angle;
        std::uint8_t alignment;
        std::uint8_t verticalAlignment;
        const char* call; // the call that writes
        int escapement;
    };
    const Case cases[] = {{90, 0, 0, "textOut", 900},
                          {0, 0, 1, "textOut", 0},
                          {0, 3, 0, "textOut", 0},
                          {0, 2, 0, "drawText", 0},
                          {-45, 0, 2, "textOut", -450}};
    for (const Case& c : cases) {
        Page page;
        TextRecord r = text(u"Ωμέγα €");
        r.Height = 600; // room for a line
        r.Angle = c.angle;
        r.Alignment = c.alignment;
        r.VAlign = c.verticalAlignment;
        page.drawing.DrawTextRecord(r);
        const auto writes = page.dc.callsNamed(c.call);
        ASSERT_EQ(writes.size(), 1u) << c.call;
        EXPECT_EQ(writes[0].text, u"Ωμέγα €"); // every UTF-16 character
        EXPECT_EQ(page.dc.drawingsOf(DrawingKind::Text).at(0).font.escapement, c.escapement);
    }
}

TEST(RecordDrawing, InvisibleTextDrawsNothing) {
    Page page;
    TextRecord r = text(u"hidden");
    r.Visible = false;
    r.BackColor = 0;
    page.drawing.DrawTextRecord(r);
    EXPECT_TRUE(page.dc.drawings().empty());
}

TEST(RecordDrawing, ThousandsOfTextRecordsLeaveTheObjectCountUnchanged) {
    Page page;
    page.drawing.DrawTextRecord(text(u"first"));
    const int objects = page.dc.liveObjectCount();
    for (int i = 0; i < 5000; ++i) {
        TextRecord r = text(u"some words to lay out and write");
        r.BackColor = 0x00FF00;
        r.BorderSides = 15;
        r.BorderWidth = 1 + i % 3;
        r.BorderStyle = static_cast<std::uint8_t>(i % 5);
        r.Angle = static_cast<std::int16_t>(i % 4 == 0 ? 90 : 0);
        r.Alignment = static_cast<std::uint8_t>(i % 4);
        r.VAlign = static_cast<std::uint8_t>(i % 3);
        r.FontSize = static_cast<std::int16_t>(8 + i % 7);
        r.AutoSize = i % 2 == 0;
        page.drawing.DrawTextRecord(r);
        page.dc.clear();
    }
    EXPECT_EQ(page.dc.liveObjectCount(), objects);
}

TEST(RecordDrawing, PicturesAreStretchedToTheirBoxOrLeftUndrawn) {
    ImageRecord r;
    r.Left = 150;
    r.Top = 300;
    r.Width = 600;
    r.Height = 300;
    r.Visible = true;
    const std::optional<std::string> sources[] = {
        testsupport::filledImageBytes(4, 4, Qt::red, "BMP"), std::string("broken"), std::nullopt};
    for (const auto& bytes : sources) {
        Page page;
        page.pictureBytes = bytes;
        page.drawing.DrawImageRecord(r);
        const auto pictures = page.dc.drawingsOf(DrawingKind::Picture);
        EXPECT_EQ(page.dc.backgroundMode(), gdi::BackgroundMode::Transparent);
        if (bytes && *bytes != "broken") {
            ASSERT_EQ(pictures.size(), 1u);
            EXPECT_EQ(pictures[0].box, (Rect{10, 20, 50, 40}));
            EXPECT_EQ(pictures[0].pictureSize, (gdi::Size{4, 4}));
        } else {
            EXPECT_TRUE(pictures.empty());
        }
    }
}
