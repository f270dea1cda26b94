// Our PNG reader gives the pixels and transparency Qt's reader gives, for every layout Qt
// writes; damaged files are refused by both, and ours prints nothing while refusing.
#include "platform/imaging/PngDecoder.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace qof::imaging {
namespace {

// 7 x 5 pixels of varied colours; with `alpha`, varied opacity too.
QImage sample(bool alpha) {
    QImage image(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int a = alpha ? (x * 40 + y * 7) % 256 : 255;
            image.setPixel(x, y, qRgba(x * 36, y * 60, (x * y * 13) % 256, a));
        }
    }
    return image;
}

std::string pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&out, "PNG"));
    return bytes.toStdString();
}

QImage qtRead(const std::string& png) {
    QByteArray data = QByteArray::fromStdString(png);
    QBuffer in(&data);
    in.open(QIODevice::ReadOnly);
    return QImageReader(&in, "png").read();
}

// What `call` writes on the process's standard error.
template <typename Call> std::string standardErrorOf(Call call) {
    std::fflush(stderr);
    char name[] = "/tmp/qof-png-stderr.XXXXXX";
    const int file = mkstemp(name);
    const int saved = dup(2);
    dup2(file, 2);
    call();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string text(static_cast<std::size_t>(lseek(file, 0, SEEK_END)), '\0');
    pread(file, text.data(), text.size(), 0);
    close(file);
    unlink(name);
    return text;
}

TEST(PngDecoder, GivesThePixelsQtGives) {
    struct Case {
        const char* name;
        QImage image;
    };
    const QImage opaque = sample(false);
    const QImage translucent = sample(true);
    const Case cases[] = {
        {"RGB", opaque.convertToFormat(QImage::Format_RGB32)},
        {"RGBA", translucent},
        {"palette", opaque.convertToFormat(QImage::Format_Indexed8)},
        {"palette with transparency", translucent.convertToFormat(QImage::Format_Indexed8)},
        {"grey", opaque.convertToFormat(QImage::Format_Grayscale8)},
        {"16-bit grey", opaque.convertToFormat(QImage::Format_Grayscale16)},
        {"16-bit RGBA", translucent.convertToFormat(QImage::Format_RGBA64)},
        {"1 bit", opaque.convertToFormat(QImage::Format_Mono)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string png = pngOf(c.image);
        ASSERT_TRUE(isPng(png));
        const QImage qt = qtRead(png);
        ASSERT_FALSE(qt.isNull());
        PngPixels ours;
        ASSERT_TRUE(decodePng(png, std::size_t{1} << 20, ours));
        ASSERT_EQ(ours.width, qt.width());
        ASSERT_EQ(ours.height, qt.height());
        EXPECT_EQ(ours.hasAlpha, qt.hasAlphaChannel());
        const QImage words = qt.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < qt.height(); ++y) {
            for (int x = 0; x < qt.width(); ++x) {
                const QRgb mine = ours.pixels[static_cast<std::size_t>(y * ours.width + x)];
                ASSERT_EQ(mine, words.pixel(x, y)) << x << ", " << y;
            }
        }
    }
}

TEST(PngDecoder, RefusesDamagedFilesSilently) {
    const std::string png = pngOf(sample(true));
    const std::size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    std::string badCrc = png;
    badCrc[29] = static_cast<char>(badCrc[29] ^ 0x55); // IHDR's checksum
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t limit = std::size_t{1} << 20;
    };
    const Case cases[] = {
        {"cut inside the image data", png.substr(0, idat + 20)},
        {"cut after the signature", png.substr(0, 8)},
        {"damaged header", badCrc},
        {"more pixels than the limit", png, 7 * 5 * 4 - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PngPixels ours;
        bool decoded = true;
        EXPECT_EQ(standardErrorOf([&] { decoded = decodePng(c.bytes, c.limit, ours); }), "");
        EXPECT_FALSE(decoded);
        EXPECT_TRUE(ours.pixels.empty());
    }
    EXPECT_TRUE(qtRead(cases[0].bytes).isNull()); // refused by Qt too
    PngPixels whole;
    EXPECT_TRUE(decodePng(png, 7 * 5 * 4, whole));
}

} // namespace
} // namespace qof::imaging
