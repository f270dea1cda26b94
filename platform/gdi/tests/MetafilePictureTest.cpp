// Metafile pictures through the picture loader: shapes where their records put them once the
// picture is stretched to its box, and broken metafiles drawn as the records that are complete.
#include "platform/gdi/MetafilePicture.h"

#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/Picture.h"
#include "platform/gdi/QtDeviceContext.h"
#include "testsupport/CompiledLocales.h"
#include "testsupport/MetafileBytes.h"

#include <QImage>
#include <QPainter>
#include <cstdio>
#include <gtest/gtest.h>

using namespace qof::gdi;
using qof::testsupport::EnhancedMetafile;
using qof::testsupport::WindowsMetafile;

namespace {

constexpr std::uint32_t metaRed = 0x0000FF;
constexpr std::uint32_t metaBlue = 0xFF0000;

// In a 100 x 50 space: a red rectangle over the left half without outline, and a blue line 4
// units wide across the right half at mid height. The drawing leaves a margin on the right and
// at the ends of the line: the picture's own rectangle, not the drawing's extent, is stretched.
template <typename Metafile> Metafile filledHalf() {
    Metafile metafile(100, 50);
    metafile.pen(0, 0, true).brush(metaRed).rectangle(0, 0, 50, 50);
    return metafile;
}

template <typename Metafile> std::string twoShapes() {
    Metafile metafile = filledHalf<Metafile>();
    metafile.pen(metaBlue, 4).line(60, 25, 90, 25);
    return metafile.bytes();
}

// The length of the records of filledHalf, without the end record.
template <typename Metafile> std::size_t filledHalfLength(std::size_t endRecord) {
    return filledHalf<Metafile>().bytes().size() - endRecord;
}

// The picture drawn through a drawing surface, stretched to 200 x 200 pixels at (20, 10) of a
// white 240 x 220 page (a surface measures in twips, 15 to a pixel here).
QImage drawn(const QImage& picture) {
    QImage page(240, 220, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    {
        QtDeviceContext dc(painter);
        DrawingSurface surface(dc);
        surface.PaintPicture(picture, 20 * 15, 10 * 15, 200 * 15, 200 * 15);
    }
    painter.end();
    return page;
}

bool isRed(QRgb colour) {
    return qRed(colour) > 200 && qGreen(colour) < 60 && qBlue(colour) < 60;
}
bool isBlue(QRgb colour) {
    return qBlue(colour) > 200 && qRed(colour) < 60 && qGreen(colour) < 60;
}
bool isWhite(QRgb colour) {
    return qRed(colour) > 240 && qGreen(colour) > 240 && qBlue(colour) > 240;
}

struct Case {
    const char* name;
    std::string bytes;
    MetafileKind kind;
};

std::vector<Case> bothKinds() {
    return {{"windows", twoShapes<WindowsMetafile>(), MetafileKind::Windows},
            {"enhanced", twoShapes<EnhancedMetafile>(), MetafileKind::Enhanced}};
}

} // namespace

TEST(MetafilePicture, ShapesLandWhereTheirRecordsPutThemStretchedToTheBox) {
    for (const Case& c : bothKinds()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(metafileKind(c.bytes), c.kind);
        const auto picture = loadPicture(c.bytes);
        ASSERT_TRUE(picture.has_value());
        const QImage page = drawn(*picture);
        // The rectangle covers x 20..120 and all of y 10..210; the line lies at y 110 from
        // x 140 to 200, 4 * 4 = 16 pixels thick.
        for (const QPoint at : {QPoint(25, 15), QPoint(70, 110), QPoint(115, 205)}) {
            EXPECT_TRUE(isRed(page.pixel(at))) << at.x() << "," << at.y();
        }
        for (const QPoint at :
             {QPoint(150, 110), QPoint(190, 110), QPoint(170, 104), QPoint(170, 116)}) {
            EXPECT_TRUE(isBlue(page.pixel(at))) << at.x() << "," << at.y();
        }
        for (const QPoint at : {QPoint(130, 110), QPoint(180, 60), QPoint(180, 160),
                                QPoint(10, 110), QPoint(212, 110), QPoint(70, 215)}) {
            EXPECT_TRUE(isWhite(page.pixel(at))) << at.x() << "," << at.y();
        }
    }
}

// The converters write the SVG with printf: under a locale whose decimal separator is a comma
// its numbers must still read as numbers, or nothing is drawn.
TEST(MetafilePicture, ShapesAreDrawnUnderACommaDecimalLocale) {
    const qof::testsupport::CompiledLocales locales({"pt_BR"});
    if (!locales.built()) {
        GTEST_SKIP() << locales.failure();
    }
    const qof::testsupport::ProcessLocale portuguese(locales, "pt_BR");
    ASSERT_TRUE(portuguese.active());
    char text[8];
    std::snprintf(text, sizeof text, "%g", 1.5);
    ASSERT_STREQ(text, "1,5");
    for (const Case& c : bothKinds()) {
        SCOPED_TRACE(c.name);
        const auto picture = loadPicture(c.bytes);
        ASSERT_TRUE(picture.has_value());
        const QImage page = drawn(*picture);
        EXPECT_TRUE(isRed(page.pixel(70, 110)));
        EXPECT_TRUE(isBlue(page.pixel(170, 110)));
    }
}

TEST(MetafilePicture, TruncatedMetafileDrawsItsCompleteRecords) {
    for (const Case& c : bothKinds()) {
        SCOPED_TRACE(c.name);
        // Cut inside the pen record that follows the rectangle: the red half stays, no line.
        const std::size_t rectangleEnd = c.kind == MetafileKind::Windows
                                             ? filledHalfLength<WindowsMetafile>(6)
                                             : filledHalfLength<EnhancedMetafile>(20);
        const std::string cut = c.bytes.substr(0, rectangleEnd + 5);
        const auto picture = loadPicture(cut);
        ASSERT_TRUE(picture.has_value());
        const QImage page = drawn(*picture);
        EXPECT_TRUE(isRed(page.pixel(70, 110)));
        EXPECT_TRUE(isWhite(page.pixel(180, 110)));
    }
}

TEST(MetafilePicture, BrokenHeadersGiveNoPictureAndHostileClaimsABoundedOne) {
    const std::string windows = twoShapes<WindowsMetafile>();
    const std::string enhanced = twoShapes<EnhancedMetafile>();
    // Headers cut short or not metafiles at all.
    for (const std::string& bytes :
         {windows.substr(0, 30), enhanced.substr(0, 60), std::string(88, '\0'),
          std::string("\x01\x00\x09\x00\x00\x03", 6)}) {
        EXPECT_FALSE(loadPicture(bytes).has_value());
    }
    // An enhanced header record larger than the file leaves nothing to draw from.
    std::string headerTooLong = enhanced;
    headerTooLong[4] = '\xF0';
    headerTooLong[5] = '\xFF';
    EXPECT_FALSE(loadPicture(headerTooLong).has_value());

    // Claims no one can honour cost no more than the largest picture: a first record of size 0
    // or of 2^31 words ends the records at once (an empty picture), frames of 2^31 units or
    // 32767 units, and a reference device of one millimetre.
    std::string zeroRecord = enhanced;
    zeroRecord.replace(88 + 4, 4, std::string(4, '\0'));
    std::string endlessWindows = windows;
    endlessWindows.replace(40, 4, std::string("\xFF\xFF\xFF\x7F", 4));
    std::string hugeFrame = enhanced;
    hugeFrame.replace(32, 8, std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8));
    std::string hugeWindows = windows;
    hugeWindows.replace(10, 4, std::string("\xFF\x7F\xFF\x7F", 4));
    std::string tinyDevice = enhanced;
    tinyDevice.replace(80, 8, std::string("\x01\x00\x00\x00\x01\x00\x00\x00", 8));
    const struct {
        const char* name;
        std::string bytes;
        bool empty;
    } claims[] = {{"zero record", zeroRecord, true},
                  {"endless record", endlessWindows, true},
                  {"huge frame", hugeFrame, false},
                  {"huge placeable", hugeWindows, false},
                  {"tiny device", tinyDevice, false}};
    for (const auto& c : claims) {
        SCOPED_TRACE(c.name);
        const auto picture = loadPicture(c.bytes);
        ASSERT_TRUE(picture.has_value());
        EXPECT_LE(picture->width(), maxMetafileSide);
        EXPECT_LE(picture->height(), maxMetafileSide);
        if (c.empty) {
            EXPECT_EQ(picture->size(), QSize(400, 200)); // four times 100 x 50
            bool drawn = false;
            for (int y = 0; y < picture->height(); ++y) {
                for (int x = 0; x < picture->width(); ++x) {
                    drawn = drawn || qAlpha(picture->pixel(x, y)) != 0;
                }
            }
            EXPECT_FALSE(drawn);
        }
    }
}

TEST(MetafilePicture, RecordsAreCutAtTheFirstIncompleteOneAndEnded) {
    const std::string enhanced = twoShapes<EnhancedMetafile>();
    const std::size_t complete = filledHalfLength<EnhancedMetafile>(20);
    const std::string records = completeMetafileRecords(enhanced.substr(0, complete + 3));
    ASSERT_EQ(records.size(), complete + 20);
    EXPECT_EQ(records.substr(56, complete - 56), enhanced.substr(56, complete - 56));
    EXPECT_EQ(records[complete], '\x0E'); // the end record
    EXPECT_EQ(static_cast<unsigned char>(records[48]) | static_cast<unsigned char>(records[49])
                                                            << 8,
              records.size()); // total size
    EXPECT_EQ(records[52], 7); // header, five records, end

    const std::string windows = twoShapes<WindowsMetafile>();
    const std::string whole = completeMetafileRecords(windows);
    EXPECT_EQ(whole, windows); // already complete and ended: unchanged
}
