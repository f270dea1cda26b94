// The report file's layout, written down once for its reader (qofview/reportfile), its writer
// (engine/reportwriter) and their tests: the 104-byte header at position 1 and the bodies of
// the four drawing records, each following its kind byte. Every field is named with its offset
// from the start of its structure, its stored type and the first version that reads it; the
// structures are packed (no padding) and little-endian. Positions stored in fields are 1-based
// byte positions, coordinates twips, colours 0x00BBGGRR.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace qof::reportformat {

enum class FieldType : std::uint8_t {
    Bytes,   // characters as stored (the tag and the version)
    Byte,    // 8-bit unsigned
    Integer, // 16-bit signed
    Flag,    // 16-bit, 0 false, any other value true; writers store -1
    Long,    // 32-bit signed
    Double,  // IEEE 754, 8 bytes
};

constexpr std::size_t sizeOf(FieldType type) {
    switch (type) {
    case FieldType::Bytes:
        return 0; // given by the field
    case FieldType::Byte:
        return 1;
    case FieldType::Integer:
    case FieldType::Flag:
        return 2;
    case FieldType::Long:
        return 4;
    case FieldType::Double:
        return 8;
    }
    return 0;
}

struct Field {
    const char* name;
    std::size_t offset;
    FieldType type;
    std::size_t size = sizeOf(type);
    // Files of an older version carry the field but it is not read: the reader uses the
    // version's default instead (text record borders, angle, alignment and visibility below 2).
    std::int16_t sinceVersion = 0;
};

// Every version number below this one is read. Version 1 differs only in what the reader
// takes from the records: every record is drawn, and the text record's fields from BorderSides
// on are not read (their `sinceVersion` is 2).
constexpr std::int16_t kFirstUnsupportedVersion = 3;

namespace header {
inline constexpr std::array<char, 3> kTag{'Q', 'O', 'F'};
inline constexpr Field Tag{"tag", 0, FieldType::Bytes, 3};
inline constexpr Field Version{"version", 3, FieldType::Bytes, 3};
inline constexpr Field MarginLeft{"MarginLeft", 6, FieldType::Double};
inline constexpr Field MarginTop{"MarginTop", 14, FieldType::Double};
inline constexpr Field MarginRight{"MarginRight", 22, FieldType::Double};
inline constexpr Field MarginBottom{"MarginBottom", 30, FieldType::Double};
inline constexpr Field StartPage{"StartPage", 38, FieldType::Long};
inline constexpr Field EndPage{"EndPage", 42, FieldType::Long};
inline constexpr Field PaperSize{"PaperSize", 46, FieldType::Long};
inline constexpr Field DeviceNamePos{"DeviceNamePos", 50, FieldType::Long};
inline constexpr Field DeviceNameLen{"DeviceNameLen", 54, FieldType::Long};
inline constexpr Field NameTablePos{"NameTablePos", 58, FieldType::Long};
inline constexpr Field NameTableLen{"NameTableLen", 62, FieldType::Long};
inline constexpr Field PageIndexPos{"PageIndexPos", 66, FieldType::Long};
inline constexpr Field Unused{"(unnamed)", 70, FieldType::Long}; // not read; writers store 0
inline constexpr Field UnicodeText{"UnicodeText", 74, FieldType::Integer};
inline constexpr Field FullPaper{"FullPaper", 76, FieldType::Flag};
inline constexpr Field PaperWidth{"PaperWidth", 78, FieldType::Double};
inline constexpr Field PaperHeight{"PaperHeight", 86, FieldType::Double};
inline constexpr Field UserPaper{"UserPaper", 94, FieldType::Flag};
inline constexpr Field Orientation{"Orientation", 96, FieldType::Long};
inline constexpr Field FirstRecordPos{"FirstRecordPos", 100, FieldType::Long};
inline constexpr std::size_t kSize = 104;
inline constexpr std::array kFields{
    Tag,          Version,      MarginLeft,  MarginTop,     MarginRight,   MarginBottom,
    StartPage,    EndPage,      PaperSize,   DeviceNamePos, DeviceNameLen, NameTablePos,
    NameTableLen, PageIndexPos, Unused,      UnicodeText,   FullPaper,     PaperWidth,
    PaperHeight,  UserPaper,    Orientation, FirstRecordPos};
} // namespace header

// The page index at PageIndexPos: EndPage - StartPage + 1 Longs, entry k (from 1) the position
// of the kind byte of the first record of page StartPage + k - 1.
namespace pageindex {
inline constexpr Field Entry{"entry", 0, FieldType::Long};
} // namespace pageindex

namespace text {
inline constexpr char kKind = 'T';
inline constexpr Field Left{"Left", 0, FieldType::Long};
inline constexpr Field Top{"Top", 4, FieldType::Long};
inline constexpr Field Width{"Width", 8, FieldType::Long};
inline constexpr Field Height{"Height", 12, FieldType::Long};
inline constexpr Field ForeColor{"ForeColor", 16, FieldType::Long};
inline constexpr Field FontIndex{"FontIndex", 20, FieldType::Integer};
inline constexpr Field FontSize{"FontSize", 22, FieldType::Integer};
inline constexpr Field Bold{"Bold", 24, FieldType::Flag};
inline constexpr Field Italic{"Italic", 26, FieldType::Flag};
inline constexpr Field Strikethrough{"Strikethrough", 28, FieldType::Flag};
inline constexpr Field Underline{"Underline", 30, FieldType::Flag};
inline constexpr Field Alignment{"Alignment", 32, FieldType::Byte};
inline constexpr Field WordWrap{"WordWrap", 33, FieldType::Flag}; // read as stored: -1 matters
inline constexpr Field AutoSize{"AutoSize", 35, FieldType::Flag};
inline constexpr Field TextLength{"TextLength", 37, FieldType::Long};
inline constexpr Field TextPos{"TextPos", 41, FieldType::Long};
inline constexpr Field Next{"Next", 45, FieldType::Long};
inline constexpr Field BorderSides{"BorderSides", 49, FieldType::Integer, 2, 2};
inline constexpr Field BorderWidth{"BorderWidth", 51, FieldType::Integer, 2, 2};
inline constexpr Field BorderStyle{"BorderStyle", 53, FieldType::Byte, 1, 2};
inline constexpr Field BorderColor{"BorderColor", 54, FieldType::Long, 4, 2};
inline constexpr Field BackColor{"BackColor", 58, FieldType::Long, 4, 2};
inline constexpr Field Angle{"Angle", 62, FieldType::Integer, 2, 2};
inline constexpr Field VAlign{"VAlign", 64, FieldType::Byte, 1, 2};
inline constexpr Field Visible{"Visible", 65, FieldType::Flag, 2, 2};
inline constexpr std::size_t kBodySize = 67;
inline constexpr std::array kFields{Left,        Top,       Width,       Height,      ForeColor,
                                    FontIndex,   FontSize,  Bold,        Italic,      Strikethrough,
                                    Underline,   Alignment, WordWrap,    AutoSize,    TextLength,
                                    TextPos,     Next,      BorderSides, BorderWidth, BorderStyle,
                                    BorderColor, BackColor, Angle,       VAlign,      Visible};
} // namespace text

namespace image {
inline constexpr char kKind = 'I';
inline constexpr Field Left{"Left", 0, FieldType::Long};
inline constexpr Field Top{"Top", 4, FieldType::Long};
inline constexpr Field Width{"Width", 8, FieldType::Long};
inline constexpr Field Height{"Height", 12, FieldType::Long};
inline constexpr Field Unused{"(unnamed)", 16, FieldType::Integer}; // not read; writers store 0
inline constexpr Field DataLength{"DataLength", 18, FieldType::Long};
inline constexpr Field DataPos{"DataPos", 22, FieldType::Long};
inline constexpr Field Next{"Next", 26, FieldType::Long};
inline constexpr Field Visible{"Visible", 30, FieldType::Flag, 2, 2};
inline constexpr std::size_t kBodySize = 32;
inline constexpr std::array kFields{Left,       Top,     Width, Height, Unused,
                                    DataLength, DataPos, Next,  Visible};
} // namespace image

namespace line {
inline constexpr char kKind = 'L';
inline constexpr Field X1{"X1", 0, FieldType::Long};
inline constexpr Field Y1{"Y1", 4, FieldType::Long};
inline constexpr Field X2{"X2", 8, FieldType::Long};
inline constexpr Field Y2{"Y2", 12, FieldType::Long};
inline constexpr Field DrawStyle{"DrawStyle", 16, FieldType::Byte};
inline constexpr Field DrawWidth{"DrawWidth", 17, FieldType::Integer};
inline constexpr Field DrawMode{"DrawMode", 19, FieldType::Byte};
inline constexpr Field ForeColor{"ForeColor", 20, FieldType::Long};
inline constexpr Field Next{"Next", 24, FieldType::Long};
inline constexpr Field Visible{"Visible", 28, FieldType::Flag, 2, 2};
inline constexpr std::size_t kBodySize = 30;
inline constexpr std::array kFields{X1,        Y1,       X2,        Y2,   DrawStyle,
                                    DrawWidth, DrawMode, ForeColor, Next, Visible};
} // namespace line

namespace shape {
inline constexpr char kKind = 'S';
inline constexpr Field Left{"Left", 0, FieldType::Long};
inline constexpr Field Top{"Top", 4, FieldType::Long};
inline constexpr Field Width{"Width", 8, FieldType::Long};
inline constexpr Field Height{"Height", 12, FieldType::Long};
inline constexpr Field DrawStyle{"DrawStyle", 16, FieldType::Byte};
inline constexpr Field DrawWidth{"DrawWidth", 17, FieldType::Integer};
inline constexpr Field DrawMode{"DrawMode", 19, FieldType::Byte};
inline constexpr Field ForeColor{"ForeColor", 20, FieldType::Long};
inline constexpr Field Shape{"Shape", 24, FieldType::Byte};
inline constexpr Field FillColor{"FillColor", 25, FieldType::Long};
inline constexpr Field FillStyle{"FillStyle", 29, FieldType::Byte};
inline constexpr Field Next{"Next", 30, FieldType::Long};
inline constexpr Field Visible{"Visible", 34, FieldType::Flag, 2, 2};
inline constexpr std::size_t kBodySize = 36;
inline constexpr std::array kFields{Left,      Top,      Width,     Height, DrawStyle,
                                    DrawWidth, DrawMode, ForeColor, Shape,  FillColor,
                                    FillStyle, Next,     Visible};
} // namespace shape

// A structure's fields follow one another from offset 0 without gaps and fill exactly `size`
// bytes; each field's size fits its type.
template <std::size_t N>
constexpr bool isPacked(const std::array<Field, N>& fields, std::size_t size) {
    std::size_t at = 0;
    for (const Field& field : fields) {
        if (field.offset != at ||
            (field.type != FieldType::Bytes && field.size != sizeOf(field.type))) {
            return false;
        }
        at += field.size;
    }
    return at == size;
}
static_assert(isPacked(header::kFields, header::kSize));
static_assert(isPacked(text::kFields, text::kBodySize));
static_assert(isPacked(image::kFields, image::kBodySize));
static_assert(isPacked(line::kFields, line::kBodySize));
static_assert(isPacked(shape::kFields, shape::kBodySize));

// Whether a file of `version` reads `field` (false: the version's default stands in for it).
// Only version 1 leaves fields out; 0 (a version field without digits) reads like 2.
constexpr bool isRead(const Field& field, std::int16_t version) {
    return version != 1 || field.sinceVersion <= 1;
}

} // namespace qof::reportformat
