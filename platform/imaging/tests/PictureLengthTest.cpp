#include "platform/imaging/PictureLength.h"

#include "testsupport/ImageBytes.h"

#include <QImageWriter>
#include <gtest/gtest.h>

namespace qof::imaging {
namespace {

// A noisy picture, so that its JPEG scan holds 0xFF bytes (stuffed as FF 00).
QImage noise(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t state = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            state = state * 1103515245u + 12345u;
            image.setPixel(x, y, state >> 8);
        }
    }
    return image;
}

std::string progressiveJpeg(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    return bytes.toStdString();
}

TEST(PictureLength, EndsWherePngAndJpegPicturesEndWhateverFollows) {
    const QImage image = noise(40, 30);
    for (const std::string& picture :
         {testsupport::imageBytes(image, "PNG"), testsupport::imageBytes(image, "JPEG"),
          progressiveJpeg(image), testsupport::filledImageBytes(4, 4, Qt::red, "PNG")}) {
        ASSERT_GT(picture.size(), 50u);
        EXPECT_EQ(pictureLength(picture), picture.size());
        EXPECT_EQ(pictureLength(picture + std::string(100000, '\0')), picture.size());
        EXPECT_EQ(pictureLength(picture + picture), picture.size());
        // Cut short: all of it, for the decoder to refuse.
        const std::string cut = picture.substr(0, picture.size() - 3);
        EXPECT_EQ(pictureLength(cut), cut.size());
    }
}

TEST(PictureLength, OtherBytesAreTakenWhole) {
    for (const std::string& bytes :
         {std::string(), std::string("\xFF\xD8"), std::string("\x89PNG\r\n\x1A\n"),
          testsupport::filledImageBytes(4, 4, Qt::red, "BMP") + "tail", std::string("GIF89a")}) {
        EXPECT_EQ(pictureLength(bytes), bytes.size());
    }
    // A chunk length past the end, and one that wraps a 32-bit sum.
    const std::string png = testsupport::filledImageBytes(4, 4, Qt::red, "PNG");
    std::string wrapped = png;
    wrapped.replace(8, 4, "\xFF\xFF\xFF\xF8");
    EXPECT_EQ(pictureLength(wrapped), wrapped.size());
}

} // namespace
} // namespace qof::imaging
