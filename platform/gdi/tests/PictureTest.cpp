#include "platform/gdi/Picture.h"

#include "testsupport/ImageBytes.h"

#include <QBuffer>
#include <QImageReader>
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

TEST(Picture, BytesNamedByTheirSignatureLoadAsWhenQtsReadersAreAsked) {
    // The picture each of Qt's readers would be asked about: only these four formats count.
    const auto askingEveryReader = [](const std::string& bytes) -> std::optional<QImage> {
        QByteArray data(bytes.data(), static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        const QByteArray format = reader.format();
        if (format != "bmp" && format != "gif" && format != "jpeg" && format != "ico") {
            return std::nullopt;
        }
        QImage image = reader.read();
        return image.isNull() ? std::nullopt : std::optional<QImage>(image);
    };
    const std::string bmp = qof::testsupport::filledImageBytes(8, 8, Qt::blue, "BMP");
    std::string svgInBitmap = bmp;
    svgInBitmap.replace(svgInBitmap.size() - 8, 4, "<svg");
    for (const std::string& bytes :
         {bmp, svgInBitmap, encoded("JPEG"), encoded("ICO"), redGif,
          redGif.substr(0, 13) + std::string("!\xfe\x04<svg\x00", 8) + redGif.substr(13),
          std::string("BM"), std::string("BM<svg xmlns='http://www.w3.org/2000/svg'/>"),
          std::string("GIF89a....."), std::string("\xFF\xD8\xFF\xE0 not a jpeg"), encoded("PNG")}) {
        const std::optional<QImage> expected = askingEveryReader(bytes);
        const std::optional<QImage> picture = loadPicture(bytes);
        ASSERT_EQ(picture.has_value(), expected.has_value()) << bytes.substr(0, 12);
        if (expected) {
            EXPECT_EQ(*picture, *expected) << bytes.substr(0, 12);
        }
    }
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

TEST(Picture, ARunLengthBitmapCutShortKeepsItsRowsAndTheRestIsColourZero) {
    // 8 x 4, bottom row first, red (index 1) everywhere: rows of one encoded run, except the
    // second, which is an absolute run of 4 pixels then an encoded run of 4. Index 0 is green,
    // so the fill shows apart from black and from uninitialised memory.
    struct Case {
        int bits;
        std::string runs;
        std::size_t cut;  // bytes of the run stream kept
        int completeRows; // rows from the bottom that the kept bytes paint red
    };
    const std::string row(std::string("\x08\x01\x00\x00", 4));
    const std::string row4(std::string("\x08\x11\x00\x00", 4));
    const std::string runs8 = row + std::string("\x00\x04\x01\x01\x01\x01\x04\x01\x00\x00", 10) +
                              row + row + std::string("\x00\x01", 2);
    const std::string runs4 = row4 + std::string("\x00\x04\x11\x11\x04\x11\x00\x00", 8) + row4 +
                              row4 + std::string("\x00\x01", 2);
    const Case cases[] = {
        {8, runs8, 24, 4}, {8, runs8, 0, 0},  {8, runs8, 7, 1},
        {8, runs8, 14, 2}, {8, runs8, 21, 4}, {4, runs4, 22, 4},
        {4, runs4, 5, 1},  {4, runs4, 12, 2}, {4, runs4, 19, 4},
    };
    for (const Case& c : cases) {
        const std::string file = qof::testsupport::runLengthBitmap(
            8, 4, c.bits, {0xFF00FF00u, 0xFFFF0000u}, c.runs.substr(0, c.cut));
        // Memory the decoder might be handed again, full of a colour the file does not have.
        { const std::vector<char> junk(8 * 4 * 4, '\x55'); }
        const auto picture = loadPicture(file);
        ASSERT_TRUE(picture.has_value()) << c.bits << " bits, cut " << c.cut;
        ASSERT_EQ(picture->size(), QSize(8, 4));
        for (int y = 0; y < 4; ++y) {
            const QRgb expected = 3 - y < c.completeRows ? 0xFFFF0000u : 0xFF00FF00u;
            for (int x = 0; x < 8; ++x) {
                ASSERT_EQ(picture->pixel(x, y), expected)
                    << c.bits << " bits, cut " << c.cut << ": " << x << "," << y;
            }
        }
    }
    // Cut inside its palette: no picture.
    const std::string headerOnly =
        qof::testsupport::runLengthBitmap(8, 4, 8, {0xFF00FF00u, 0xFFFF0000u}, "").substr(0, 58);
    EXPECT_FALSE(loadPicture(headerOnly).has_value());
}
