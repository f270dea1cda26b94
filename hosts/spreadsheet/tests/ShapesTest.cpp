// Pictures and rectangles: loading, anchoring, properties and refusals.
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"
#include "platform/files/ReplaceFile.h"
#include "platform/imaging/CodecLibrary.h"
#include "testsupport/ScratchDir.h"

#include <QBuffer>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qof::sheethost {
namespace {

// A 1 x 1 GIF (Qt reads GIF but does not write it).
const std::string kGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00!\xf9\x04\x01"
                       "\x00\x00\x00\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;",
                       43);

std::string encoded(const char* format, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

class Pictures : public testsupport::ScratchDirTest {
protected:
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = (m_dir / name).string();
        EXPECT_TRUE(qof::files::replaceFile(path, bytes));
        return path;
    }
};

TEST_F(Pictures, PngAndJpegAreKeptAsTheyAreGifAndBmpBecomePng) {
    struct Case {
        std::string name;
        std::string bytes;
        Picture::Format stored;
        bool unchanged;
        int width;
    };
    const Case cases[] = {
        {"a.png", encoded("PNG", 30, 20), Picture::Format::Png, true, 30},
        {"a.jpg", encoded("JPEG", 30, 20), Picture::Format::Jpeg, true, 30},
        {"a.bmp", encoded("BMP", 30, 20), Picture::Format::Png, false, 30},
        {"a.gif", kGif, Picture::Format::Png, false, 1},
    };
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    for (const Case& c : cases) {
        const ShapeId id = sheet.addPicture(file(c.name, c.bytes), 10, 10, -1, 60);
        const Picture& picture = sheet.shape(id).picture();
        EXPECT_EQ(picture.format, c.stored) << c.name;
        EXPECT_EQ(picture.bytes == c.bytes, c.unchanged) << c.name;
        EXPECT_EQ(picture.pixelWidth, c.width) << c.name;
        EXPECT_EQ(picture.bytes.substr(0, 4),
                  c.stored == Picture::Format::Png ? std::string("\x89PNG") : c.bytes.substr(0, 4));
        // A negative size takes the picture's own: pixels x 0.75.
        EXPECT_DOUBLE_EQ(sheet.shapeGeometry(id).width, c.width * 0.75) << c.name;
        EXPECT_DOUBLE_EQ(sheet.shapeGeometry(id).height, 60);
        EXPECT_EQ(sheet.shape(id).placement(), Placement::Move);
        EXPECT_EQ(sheet.shape(id).kind(), ShapeKind::Picture);
    }
}

TEST_F(Pictures, UnreadableFilesAreRefused) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const std::string missing = (m_dir / "missing.png").string();
    try {
        sheet.addPicture(missing, 0, 0, 10, 10);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_EQ(std::string(e.what()), "the picture file \"" + missing + "\" cannot be read");
    }
    const std::string text = file("notes.png", "not a picture");
    EXPECT_THROW(sheet.addPicture(text, 0, 0, 10, 10), SheetError);
    const std::string truncated = file("cut.png", encoded("PNG", 30, 20).substr(0, 40));
    EXPECT_THROW(sheet.addPicture(truncated, 0, 0, 10, 10), SheetError);
    EXPECT_THROW(sheet.addPicture(m_dir.string(), 0, 0, 10, 10), SheetError);
    EXPECT_EQ(sheet.shapeCount(), 0u);
}

// What follows a picture's own bytes is not embedded; a file too large to be a picture that
// a sheet shows is refused before it is read, and a FIFO is not waited on.
TEST_F(Pictures, OnlyThePicturesOwnBytesAreEmbedded) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    for (const char* format : {"PNG", "JPEG"}) {
        const std::string picture = encoded(format, 4, 4);
        const std::string path = file("padded", picture + std::string(1 << 20, '\0'));
        const ShapeId id = sheet.addPicture(path, 0, 0, 10, 10);
        EXPECT_EQ(sheet.shape(id).picture().bytes, picture) << format;
    }

    const std::string huge = (m_dir / "huge.png").string();
    ASSERT_TRUE(qof::files::replaceFile(huge, encoded("PNG", 4, 4)));
    std::filesystem::resize_file(huge, kMaxPictureFileBytes + 1); // sparse: nothing written
    try {
        sheet.addPicture(huge, 0, 0, 10, 10);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_EQ(std::string(e.what()), "the picture file \"" + huge +
                                             "\" is refused: it has 268435457 bytes, and a "
                                             "picture file has at most 268435456");
    }
    const std::string fifo = (m_dir / "fifo.png").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(sheet.addPicture(fifo, 0, 0, 10, 10), SheetError);
    EXPECT_EQ(sheet.shapeCount(), 2u);
}

// Shapes of one unchanged file share its picture; a file replaced since is read again.
TEST_F(Pictures, OneFileIsReadOnceForAllItsShapes) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const std::string path = file("a.png", encoded("PNG", 30, 20));
    const ShapeId first = sheet.addPicture(path, 0, 0, 10, 10);
    const ShapeId second = book.addSheetAfter(sheet).addPicture(path, 0, 0, 10, 10);
    EXPECT_EQ(&sheet.shape(first).picture(), &book.sheet(1).shape(second).picture());
    file("a.png", encoded("PNG", 31, 20));
    const ShapeId third = sheet.addPicture(path, 0, 0, 10, 10);
    EXPECT_EQ(sheet.shape(third).picture().pixelWidth, 31);
    EXPECT_NE(&sheet.shape(third).picture(), &sheet.shape(first).picture());
}

TEST_F(Pictures, WithoutTheCodecLibraryEveryPictureIsUnreadable) {
    struct DefaultCodecAfterwards {
        ~DefaultCodecAfterwards() { imaging::setCodecLibrary(imaging::defaultCodecLibrary()); }
    } restore;
    imaging::setCodecLibrary("libqof_imaging_no_such_codec.so");
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const std::string png = file("a.png", encoded("PNG", 30, 20));
    try {
        sheet.addPicture(png, 0, 0, 10, 10);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the picture file \"" + png +
                      "\" is no PNG, JPEG, GIF or BMP picture that can be read");
    }
    EXPECT_EQ(sheet.shapeCount(), 0u);
}

TEST(Rectangles, PropertiesAndTheirRefusals) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const ShapeId id = sheet.addRectangle(10, 20, 100, 40);
    Shape& shape = sheet.shape(id);
    EXPECT_EQ(shape.kind(), ShapeKind::Rectangle);
    EXPECT_EQ(shape.name(), "Rectangle 1");
    EXPECT_EQ(shape.placement(), Placement::MoveAndSize);

    shape.setFillBackColor(0x00FFFF); // the colour drawn while no fore colour was given
    EXPECT_EQ(shape.fillColor(), 0x00FFFFu);
    shape.setFillForeColor(static_cast<std::int32_t>(0x80000005)); // window: white
    EXPECT_EQ(shape.fillColor(), 0xFFFFFFu);
    shape.setFillTransparency(0.25);
    shape.setText("Total\nGeral");
    shape.setFontName("Arial");
    shape.setFontSize(9);
    EXPECT_EQ(shape.text(), "Total\nGeral");

    EXPECT_THROW(shape.setFillTransparency(1.5), SheetError);
    EXPECT_THROW(shape.setFillBackColor(0x1000000), SheetError);
    EXPECT_THROW(shape.setText(std::string(32768, 'x')), SheetError);
    EXPECT_THROW(shape.setFontSize(0), SheetError);
    EXPECT_DOUBLE_EQ(shape.fillTransparency(), 0.25);
    EXPECT_EQ(shape.font().name, "Arial");

    EXPECT_THROW(sheet.addRectangle(-1, 0, 10, 10), SheetError);
    EXPECT_THROW(sheet.addRectangle(0, 0, std::nan(""), 10), SheetError);
    try {
        sheet.shape(1);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_STREQ(e.what(), "the sheet \"Sheet1\" has no shape number 2; it has 1");
    }
}

TEST(Rectangles, GeometryAndPlacement) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const ShapeId id = sheet.addRectangle(10, 20, 100, 40);
    sheet.setShapeLeft(id, 60);
    sheet.setShapeHeight(id, 5);
    ShapeGeometry g = sheet.shapeGeometry(id);
    EXPECT_DOUBLE_EQ(g.left, 60);
    EXPECT_DOUBLE_EQ(g.top, 20);
    EXPECT_DOUBLE_EQ(g.width, 100);
    EXPECT_DOUBLE_EQ(g.height, 5);
    // Anchored to cells, it follows a wider column; free floating, it stays.
    sheet.setColumnWidth(1, 20); // 145 px = 108.75 pt
    EXPECT_DOUBLE_EQ(sheet.shapeGeometry(id).left, 60 - 48 + 108.75);
    sheet.setShapePlacement(id, Placement::FreeFloating);
    sheet.setColumnWidth(1, 1);
    g = sheet.shapeGeometry(id);
    EXPECT_DOUBLE_EQ(g.left, 60 - 48 + 108.75);
    EXPECT_DOUBLE_EQ(g.width, 100);
    EXPECT_THROW(sheet.setShapeTop(id, -3), SheetError);
    EXPECT_THROW(sheet.setShapeWidth(7, 3), SheetError);
}

} // namespace
} // namespace qof::sheethost
