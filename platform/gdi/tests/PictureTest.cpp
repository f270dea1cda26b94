#include "platform/gdi/Picture.h"

#include "platform/testsupport/ImageBytes.h"

#include <gtest/gtest.h>
#include <vector>

using namespace qof::gdi;

namespace {

std::string encoded(const char* format) {
    return qof::testsupport::filledImageBytes(3, 2, Qt::red, format);
}

// A 1 x 1 GIF whose only pixel is red (Qt reads GIF but does not write it).
const std::string redGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
                         ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                         35);

} // namespace

TEST(Picture, ReadsBitmapsIconsGifAndJpegFromMemory) {
    for (const char* format : {"BMP", "ICO", "JPEG"}) {
        const auto picture = loadPicture(encoded(format));
        ASSERT_TRUE(picture.has_value()) << format;
        EXPECT_EQ(picture->size(), QSize(3, 2)) << format;
        EXPECT_GT(qRed(picture->pixel(1, 1)), 200) << format;
    }
    const auto gif = loadPicture(redGif);
    ASSERT_TRUE(gif.has_value());
    EXPECT_EQ(gif->pixel(0, 0), 0xFFFF0000u);
}

TEST(Picture, OtherFormatsAndBrokenBytesGiveNoPicture) {
    const std::string bmp = encoded("BMP");
    for (const std::string& bytes :
         {encoded("PNG"), std::string("not a picture"), std::string(), bmp.substr(0, 20),
          std::string("\x01\x00\x09\x00\x00\x03", 6) /* metafile header */}) {
        EXPECT_FALSE(loadPicture(bytes).has_value());
    }
}

TEST(Picture, ABitmapCutShortKeepsItsRowsAndTheMissingOnesAreBlack) {
    // Bottom row first: cutting the file drops the top rows.
    const std::string whole = qof::testsupport::filledImageBytes(40, 30, Qt::red, "BMP");
    const std::size_t stride = 40 * 3;
    const std::string cut = whole.substr(0, whole.size() - 10 * stride - 7);
    // Memory the decoder might be handed again, full of a colour the file does not have.
    { const std::vector<char> junk(40 * 30 * 4, '\x55'); }
    const auto picture = loadPicture(cut);
    ASSERT_TRUE(picture.has_value());
    ASSERT_EQ(picture->size(), QSize(40, 30));
    for (int y = 0; y < 30; ++y) {
        // Rows 0..10 (the top) lost all or part of their bytes.
        const QRgb expected = y <= 10 ? 0xFF000000u : 0xFFFF0000u;
        for (int x = y == 10 ? 38 : 0; x < 40; ++x) {
            ASSERT_EQ(picture->pixel(x, y), expected) << x << "," << y;
        }
    }
    // A bitmap claiming more rows than anyone should complete gives no picture.
    std::string huge = whole.substr(0, 54);
    huge[22] = '\xFF';
    huge[23] = '\x7F';
    huge[24] = '\x7F'; // 8 million rows of 120 bytes
    EXPECT_FALSE(loadPicture(huge).has_value());
}
