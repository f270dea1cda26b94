// The PNG bytes of qof render and of an export's drawing read back by an independent decoder
// (Qt's) pixel for pixel, and byte for byte the file libpng writes with the same settings (the
// renders of earlier versions, kept by users and compared by scripts, stay the same files).
#include "platform/gdi/PngImage.h"

#include <QImage>
#include <QPainter>
#include <csetjmp>
#include <gtest/gtest.h>
#include <png.h>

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

// The file libpng writes of `image` with the encoder's settings: rows unfiltered, zlib level 1,
// libpng's defaults otherwise, from 8-bit RGB or RGBA rows.
std::string libpngBytes(const QImage& image) {
    const bool alpha = image.hasAlphaChannel();
    const QImage rows =
        image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t size) {
            static_cast<std::string*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<char*>(data), size);
        },
        [](png_structp) {});
    png_set_IHDR(png, info, static_cast<png_uint_32>(rows.width()),
                 static_cast<png_uint_32>(rows.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    for (int y = 0; y < rows.height(); ++y) {
        png_write_row(png, rows.constScanLine(y));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(PngImage, WritesTheBytesLibpngWrites) {
    struct Case {
        int width, height;
        bool alpha;
        bool noisy; // pixels that hardly compress: many IDAT chunks
    };
    // Tiny pictures get smaller zlib windows (data of 1 to 16,384 bytes); an A4 page; sizes
    // around the 8 KiB chunks.
    const Case cases[] = {
        {1, 1, false, false},      {1, 1, true, true},      {3, 2, false, true},
        {10, 7, true, true},       {40, 30, false, true},   {64, 64, true, true},
        {73, 74, false, true},     {100, 100, false, true}, {300, 200, true, false},
        {794, 1123, false, false}, {794, 1123, true, true}, {1500, 30, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << (c.alpha ? " alpha" : "")
                                        << (c.noisy ? " noisy" : ""));
        QImage image(c.width, c.height, c.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        image.fill(c.alpha ? Qt::transparent : Qt::white);
        std::uint32_t seed = 12345;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                seed = seed * 1103515245 + 12345;
                if (c.noisy || (x % 97 < 9 && y % 13 < 4)) {
                    image.setPixel(x, y, c.alpha ? seed : (seed | 0xFF000000));
                }
            }
        }
        const auto bytes = encodePng(image);
        ASSERT_TRUE(bytes);
        const std::string expected = libpngBytes(image);
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(*bytes == expected) << bytes->size() << " bytes against " << expected.size();
    }
}

TEST(PngImage, ANullImageIsRefused) {
    EXPECT_FALSE(encodePng(QImage()));
}

} // namespace
} // namespace qof::gdi
