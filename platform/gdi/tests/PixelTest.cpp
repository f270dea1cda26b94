// What only pixels show: background modes, fills, mix modes, stretched pictures, turned text,
// the fonts that report font names resolve to, and text measures taken from those fonts.
#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/QtDeviceContext.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <set>

using namespace qof::gdi;

namespace {

constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb black = 0xFF000000;
constexpr QRgb red = 0xFFFF0000;
constexpr QRgb green = 0xFF00FF00;
constexpr QRgb blue = 0xFF0000FF;

struct Canvas {
    QImage image{100, 100, QImage::Format_RGB32};
    std::optional<QPainter> painter;
    std::optional<QtDeviceContext> dc;
    Canvas() {
        image.fill(Qt::white);
        painter.emplace(&image);
        dc.emplace(*painter);
    }
    QImage finish() {
        dc.reset();
        painter->end();
        return image;
    }
};

std::set<QRgb> coloursIn(const QImage& image, const QRect& area) {
    std::set<QRgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

} // namespace

TEST(Pixels, OpaqueBackgroundFillsTheGapsOfDashesAndHatches) {
    for (const BackgroundMode mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        Canvas canvas;
        DeviceContext& dc = *canvas.dc;
        dc.setBackgroundMode(mode);
        dc.setBackgroundColour(0x0000FF); // red
        const GdiObject pen = dc.createPen({PenStyle::Dash, 1, 0x000000, PenKind::Cosmetic});
        dc.selectObject(pen);
        dc.moveTo({0, 5});
        dc.lineTo({90, 5});
        const GdiObject brush =
            dc.createBrush({BrushKind::Hatched, 0xFF0000, HatchStyle::Cross}); // blue
        dc.fillRect({10, 20, 60, 70}, brush);
        const QImage image = canvas.finish();

        const QRgb gap = mode == BackgroundMode::Opaque ? red : white;
        EXPECT_EQ(coloursIn(image, QRect(0, 5, 80, 1)), (std::set<QRgb>{black, gap}));
        EXPECT_EQ(coloursIn(image, QRect(10, 20, 50, 50)), (std::set<QRgb>{blue, gap}));
        EXPECT_EQ(image.pixel(60, 70), white);
    }
}

TEST(Pixels, SolidBoxIsFilledInsideItsOutline) {
    Canvas canvas;
    DrawingSurface surface(*canvas.dc);
    surface.setFillStyle(0);
    surface.setFillColor(0x00FF00);
    surface.Box(150, 150, 750, 600, 0x000000); // pixels 10..50 by 10..40, both corners inside
    const QImage image = canvas.finish();
    EXPECT_EQ(coloursIn(image, QRect(10, 10, 41, 1)), std::set<QRgb>{black});
    EXPECT_EQ(coloursIn(image, QRect(50, 10, 1, 31)), std::set<QRgb>{black});
    EXPECT_EQ(coloursIn(image, QRect(11, 11, 39, 29)), std::set<QRgb>{green});
    EXPECT_EQ(image.pixel(51, 41), white);
    EXPECT_EQ(image.pixel(9, 9), white);
}

TEST(Pixels, XorMixModeInvertsWhatLiesBelowOnRasterImages) {
    Canvas canvas;
    DrawingSurface surface(*canvas.dc);
    surface.setFillStyle(0);
    surface.setFillColor(0);
    surface.Box(0, 0, 735, 1485, 0); // left half black: pixels 0..49
    surface.setDrawMode(7);          // xor pen
    surface.setDrawWidth(3);
    surface.Line(150, 750, 1350, 750, 0xFFFFFF);
    const QImage image = canvas.finish();
    EXPECT_EQ(image.pixel(20, 50), white);
    EXPECT_EQ(image.pixel(80, 50), black);
}

TEST(Pixels, GeometricPensWidenWithAMagnifyingMappingCosmeticPensDoNot) {
    Canvas canvas;
    DeviceContext& dc = *canvas.dc;
    dc.setMapMode(MapMode::Anisotropic);
    dc.setWindowExtent({50, 50});
    dc.setViewportExtent({100, 100}); // 200 %
    const GdiObject geometric = dc.createPen({PenStyle::Solid, 1, 0, PenKind::Geometric});
    dc.selectObject(geometric);
    for (const int row : {10, 11}) { // two one-pixel border rings
        dc.moveTo({5, row});
        dc.lineTo({40, row});
    }
    const GdiObject cosmetic = dc.createPen({PenStyle::Solid, 1, 0, PenKind::Cosmetic});
    dc.selectObject(cosmetic);
    dc.moveTo({5, 30});
    dc.lineTo({40, 30});
    const QImage image = canvas.finish();
    // One band on the device pixels of logical rows 10 and 11, as a fill of them would be.
    EXPECT_EQ(coloursIn(image, QRect(20, 20, 50, 4)), std::set<QRgb>{black});
    EXPECT_EQ(coloursIn(image, QRect(20, 19, 50, 1)), std::set<QRgb>{white});
    EXPECT_EQ(coloursIn(image, QRect(20, 24, 50, 1)), std::set<QRgb>{white});
    EXPECT_EQ(coloursIn(image, QRect(20, 60, 50, 1)), std::set<QRgb>{black});
    EXPECT_EQ(coloursIn(image, QRect(20, 61, 50, 1)), std::set<QRgb>{white});
}

TEST(Pixels, PictureIsStretchedToItsBox) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.setPixel(0, 0, red);
    picture.setPixel(1, 0, green);
    picture.setPixel(0, 1, blue);
    picture.setPixel(1, 1, black);
    Canvas canvas;
    DrawingSurface surface(*canvas.dc);
    surface.PaintPicture(picture, 150, 300, 600, 900); // pixels (10, 20), 40 x 60
    const QImage image = canvas.finish();
    EXPECT_EQ(coloursIn(image, QRect(10, 20, 20, 30)), std::set<QRgb>{red});
    EXPECT_EQ(coloursIn(image, QRect(30, 20, 20, 30)), std::set<QRgb>{green});
    EXPECT_EQ(coloursIn(image, QRect(10, 50, 20, 30)), std::set<QRgb>{blue});
    EXPECT_EQ(coloursIn(image, QRect(30, 50, 20, 30)), std::set<QRgb>{black});
    EXPECT_EQ(image.pixel(50, 80), white);
    EXPECT_EQ(image.pixel(9, 19), white);
}

TEST(Pixels, EscapementTurnsTextAroundItsReferencePoint) {
    Canvas canvas;
    DeviceContext& dc = *canvas.dc;
    dc.setBackgroundMode(BackgroundMode::Transparent);
    const GdiObject font = dc.createFont({u"Arial", 14, true, false, false, false, 900, 900});
    dc.selectObject(font);
    dc.textOut({40, 95}, u"HHHHHH", std::nullopt); // reads upwards from (40, 95)
    const QImage image = canvas.finish();
    int left = 100, right = -1, top = 100, bottom = -1;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_GE(left, 40);
    EXPECT_LE(bottom, 95);
    EXPECT_GT(bottom - top, 2 * (right - left));
}

TEST(Pixels, ReportFontNamesResolveToMetricCompatibleFonts) {
    const std::pair<const char*, const char*> cases[] = {{"Arial", "Liberation Sans"},
                                                         {"Times New Roman", "Liberation Serif"},
                                                         {"Courier New", "Liberation Mono"}};
    for (const auto& [name, family] : cases) {
        EXPECT_EQ(QFontInfo(QFont(name)).family().toStdString(), family);
    }
}

TEST(Pixels, EachFontMeasuresItsOwnTexts) {
    // Fonts apart in one attribute each; every text is measured again after the others, and
    // after more distinct texts than a font keeps, against a context that measured nothing else.
    const FontSpec fonts[] = {{u"Arial", 10, false, false, false, false, 0, 0},
                              {u"Arial", 13, false, false, false, false, 0, 0},
                              {u"Arial", 10, true, false, false, false, 0, 0},
                              {u"Arial", 10, false, true, false, false, 0, 0},
                              {u"Times New Roman", 10, false, false, false, false, 0, 0}};
    const std::u16string texts[] = {u"Total", u"Total geral", u"WWW", u"iii", u"Preço médio"};
    auto measures = [&](DeviceContext& dc) {
        std::vector<int> widths;
        for (const FontSpec& font : fonts) {
            dc.selectObject(dc.createFont(font));
            for (const std::u16string& text : texts) {
                widths.push_back(dc.textExtent(text).cx);
            }
        }
        return widths;
    };
    Canvas shared;
    const std::vector<int> first = measures(*shared.dc);
    EXPECT_EQ(measures(*shared.dc), first);
    shared.dc->selectObject(shared.dc->createFont(fonts[0]));
    for (int i = 0; i < 60000; ++i) {
        const std::string digits = std::to_string(i);
        shared.dc->textExtent(std::u16string(digits.begin(), digits.end()));
    }
    EXPECT_EQ(measures(*shared.dc), first);
    for (std::size_t f = 0; f < std::size(fonts); ++f) {
        Canvas fresh;
        fresh.dc->selectObject(fresh.dc->createFont(fonts[f]));
        for (std::size_t t = 0; t < std::size(texts); ++t) {
            EXPECT_EQ(first[f * std::size(texts) + t], fresh.dc->textExtent(texts[t]).cx)
                << f << ' ' << t;
        }
    }
    EXPECT_NE(first[0], first[std::size(texts)]); // the sizes differ, so do the measures
}
