// The codec through its loader: what it decodes and encodes, and how a missing or broken codec
// library fails. Fixtures are made by hand or by the codec itself: this program does not link Qt.
#include "platform/imaging/ImageCodec.h"

#include "platform/imaging/CodecLibrary.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace qof::imaging {
namespace {

void put(std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        s += static_cast<char>(v >> (8 * i) & 0xFF);
    }
}

// A 3 x 2 bitmap of 8 bits per pixel, bottom row first, over a palette of three colours:
// top row red, green, blue; bottom row blue, blue, red.
std::string paletteBitmap() {
    const std::initializer_list<std::uint32_t> palette{0xFF0000, 0x00FF00, 0x0000FF};
    const std::uint32_t offset = 14 + 40 + 4 * 3;
    std::string s = "BM";
    put(s, offset + 8, 4);
    put(s, 0, 4);
    put(s, offset, 4);
    put(s, 40, 4);
    put(s, 3, 4);
    put(s, 2, 4);
    put(s, 1, 2);
    put(s, 8, 2);
    put(s, 0, 4);
    put(s, 8, 4);
    put(s, 2835, 4);
    put(s, 2835, 4);
    put(s, 3, 4);
    put(s, 0, 4);
    for (const std::uint32_t colour : palette) {
        put(s, colour, 4); // B, G, R, 0
    }
    s += std::string("\x02\x02\x00\x00\x00\x01\x02\x00", 8); // rows padded to 4 bytes
    return s;
}

// A 1 x 1 GIF (Qt reads GIF but does not write it).
const std::string kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00!\xf9\x04\x01"
                       "\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                       43);

TEST(ImageCodec, DetectsTheFormatAndDecodesPalettes) {
    const std::optional<Image> bmp = decodeImage(paletteBitmap(), "", AlphaHandling::Keep);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->format, "bmp");
    EXPECT_EQ(bmp->width, 3);
    EXPECT_EQ(bmp->height, 2);
    EXPECT_FALSE(bmp->hasAlpha);
    EXPECT_EQ(bmp->pixels, (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF,
                                                       0xFF0000FF, 0xFF0000FF, 0xFFFF0000}));

    const std::optional<Image> gif = decodeImage(kGif, "", AlphaHandling::Drop);
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->format, "gif");
    EXPECT_EQ(gif->width, 1);
    EXPECT_EQ(gif->height, 1);
    EXPECT_EQ(gif->pixels.size(), 1u);
}

TEST(ImageCodec, PngKeepsPixelsAndAlpha) {
    for (const bool alpha : {false, true}) {
        Image image;
        image.width = 2;
        image.height = 2;
        image.hasAlpha = alpha;
        image.pixels = {0xFF102030, alpha ? 0x80FF0000 : 0xFFFF0000, 0xFF00FF00, 0xFF0000FF};
        const std::optional<std::string> png = encodePng(image);
        ASSERT_TRUE(png) << alpha;
        EXPECT_EQ(png->substr(0, 4), "\x89PNG");
        const std::optional<Image> back = decodeImage(*png, "png", AlphaHandling::Keep);
        ASSERT_TRUE(back) << alpha;
        EXPECT_EQ(back->format, "png");
        EXPECT_EQ(back->hasAlpha, alpha);
        EXPECT_EQ(back->pixels, image.pixels) << alpha;

        const std::optional<Image> opaque = decodeImage(*png, "", AlphaHandling::Drop);
        ASSERT_TRUE(opaque) << alpha;
        EXPECT_FALSE(opaque->hasAlpha);
        for (const std::uint32_t pixel : opaque->pixels) {
            EXPECT_EQ(pixel >> 24, 0xFFu) << alpha;
        }
    }
}

TEST(ImageCodec, RefusesWhatItCannotRead) {
    Image image;
    image.width = 2;
    image.height = 2;
    image.pixels = {1, 2, 3}; // one pixel short
    EXPECT_FALSE(encodePng(image));
    image.width = 0;
    image.pixels.clear();
    EXPECT_FALSE(encodePng(image));

    const std::string bmp = paletteBitmap();
    EXPECT_FALSE(decodeImage(bmp, "png", AlphaHandling::Drop)); // read as that format only
    EXPECT_FALSE(decodeImage("", "", AlphaHandling::Drop));
    EXPECT_FALSE(decodeImage("not a picture at all", "", AlphaHandling::Drop));
    EXPECT_FALSE(decodeImage(bmp.substr(0, 30), "bmp", AlphaHandling::Drop));
}

TEST(ImageCodec, AMissingOrBrokenLibraryFailsEveryCall) {
    const std::string bmp = paletteBitmap();
    Image image;
    image.width = 1;
    image.height = 1;
    image.pixels = {0xFF000000};
    for (const char* library :
         {"libqof_imaging_no_such_codec.so", QOF_CODEC_NO_ENTRY, QOF_CODEC_OTHER_VERSION}) {
        setCodecLibrary(library);
        EXPECT_FALSE(isCodecAvailable()) << library;
        EXPECT_FALSE(decodeImage(bmp, "", AlphaHandling::Keep)) << library;
        EXPECT_FALSE(encodePng(image)) << library;
    }
    setCodecLibrary(defaultCodecLibrary());
    EXPECT_TRUE(isCodecAvailable());
    EXPECT_TRUE(decodeImage(bmp, "", AlphaHandling::Keep));
}

} // namespace
} // namespace qof::imaging
