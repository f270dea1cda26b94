// The PNG bytes of qof render and of an export's drawing read back by an independent decoder
// (Qt's) pixel for pixel.
#include "platform/gdi/PngImage.h"

#include <QImage>
#include <gtest/gtest.h>

namespace qof::gdi {
namespace {

QImage decoded(const std::string& bytes, QImage::Format format = QImage::Format_RGB32) {
    QImage image;
    image.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()),
                       "PNG");
    return image.convertToFormat(format);
}

TEST(PngImage, EveryPixelReadsBackExactly) {
    // Distinct red, green and blue values in every pixel, so a swapped or shifted channel shows.
    QImage image(37, 23, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x * 7, y * 11, (x * y) % 256));
        }
    }
    const auto bytes = encodePng(image);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(decoded(*bytes), image);
}

TEST(PngImage, AnAlphaChannelIsKept) {
    // Premultiplied pixels, transparent, opaque and half covered, come back unpremultiplied.
    QImage image(5, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixel(1, 1, qRgba(200, 100, 50, 255));
    image.setPixel(3, 2, qPremultiply(qRgba(200, 100, 50, 128)));
    const auto bytes = encodePng(image);
    ASSERT_TRUE(bytes);
    const QImage back = decoded(*bytes, QImage::Format_ARGB32);
    EXPECT_EQ(back, image.convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    EXPECT_EQ(back.pixel(1, 1), qRgba(200, 100, 50, 255));
    EXPECT_EQ(qAlpha(back.pixel(3, 2)), 128);
}

TEST(PngImage, OtherFormatsAreConvertedFirst) {
    QImage indexed(3, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 128, 255)});
    indexed.fill(1);
    indexed.setPixel(0, 0, 0);
    const auto bytes = encodePng(indexed);
    ASSERT_TRUE(bytes);
    const QImage back = decoded(*bytes);
    EXPECT_EQ(back.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(back.pixel(2, 1), qRgb(0, 128, 255));
}

} // namespace
} // namespace qof::gdi
