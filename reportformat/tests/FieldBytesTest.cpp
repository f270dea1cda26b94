// Fields written and read back at their offsets, little-endian, as a reader and a writer of the
// same structure see them; and which fields each version reads.
#include "reportformat/FieldBytes.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace qof::reportformat {
namespace {

const unsigned char* bytesOf(const std::string& s) {
    return reinterpret_cast<const unsigned char*>(s.data());
}

TEST(FieldBytes, EachTypeRoundTripsAtItsOffsetLittleEndian) {
    std::string body(shape::kBodySize, '\0');
    writeLong(body, shape::Left, -2);
    writeInteger(body, shape::DrawWidth, -32768);
    writeByte(body, shape::Shape, 0xFE);
    writeLong(body, shape::FillColor, 0x00332211);
    writeInteger(body, shape::Visible, -1);
    EXPECT_EQ(body.substr(0, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(body.substr(25, 4), std::string("\x11\x22\x33\x00", 4)); // at an odd offset
    EXPECT_EQ(readLong(bytesOf(body), shape::Left), -2);
    EXPECT_EQ(readInteger(bytesOf(body), shape::DrawWidth), -32768);
    EXPECT_EQ(readByte(bytesOf(body), shape::Shape), 0xFE);
    EXPECT_EQ(readLong(bytesOf(body), shape::FillColor), 0x00332211);
    EXPECT_TRUE(readFlag(bytesOf(body), shape::Visible));
    EXPECT_FALSE(readFlag(bytesOf(body), shape::DrawStyle)); // a 1-byte neighbour left alone

    std::string head(header::kSize, '\0');
    writeBytes(head, header::Version, "2");
    writeDouble(head, header::PaperWidth, 11906.5);
    writeDouble(head, header::MarginLeft, std::numeric_limits<double>::infinity());
    EXPECT_EQ(readBytes(bytesOf(head), header::Version), "2  ");
    EXPECT_EQ(readDouble(bytesOf(head), header::PaperWidth), 11906.5);
    EXPECT_EQ(readDouble(bytesOf(head), header::MarginLeft),
              std::numeric_limits<double>::infinity());
}

TEST(FieldBytes, VersionOneLeavesOutTheTextRecordsLaterFieldsAndVisibility) {
    struct Case {
        Field field;
        std::int16_t version;
        bool read;
    };
    const Case cases[] = {
        {text::Next, 1, true},       {text::BorderSides, 1, false}, {text::Visible, 1, false},
        {image::Visible, 1, false},  {text::BorderSides, 2, true},  {text::Visible, 0, true},
        {shape::FillStyle, 1, true}, {line::Visible, 2, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isRead(c.field, c.version), c.read) << c.field.name << " v" << c.version;
    }
}

} // namespace
} // namespace qof::reportformat
