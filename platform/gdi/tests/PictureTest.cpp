#include "platform/gdi/Picture.h"

#include "platform/testsupport/ImageBytes.h"

#include <gtest/gtest.h>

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
