// The four drawing records of a page, every field as read from the file (coordinates twips,
// colours 0x00BBGGRR, positions 1-based), and the visitor that a page walk reports them to in
// chain order. Records of a version-1 file arrive with that version's defaults applied and
// Visible true; invisible records of other versions are reported too, with Visible false.
#pragma once

#include "reportformat/ReportFormat.h"

#include <cstdint>
#include <string>

namespace qof::reportfile {

struct TextRecord {
    static constexpr std::size_t kBodySize = reportformat::text::kBodySize;
    std::int64_t Position = 0; // of the kind byte
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::int32_t ForeColor = 0;
    std::int16_t FontIndex = 0;
    std::int16_t FontSize = 0;
    bool Bold = false, Italic = false, Strikethrough = false, Underline = false;
    std::uint8_t Alignment = 0; // 0 left, 1 right, 2 centred, 3 justified
    std::int16_t WordWrap = 0;  // as stored: one drawing path wants exactly -1
    bool AutoSize = false;
    std::int32_t TextLength = 0, TextPos = 0;
    std::int32_t Next = 0;
    std::int16_t BorderSides = 0; // 1 top, 2 left, 4 right, 8 bottom
    std::int16_t BorderWidth = 0; // device pixels
    std::uint8_t BorderStyle = 0;
    std::int32_t BorderColor = 0;
    std::int32_t BackColor = 0; // 0xFFFFFF: no background
    std::int16_t Angle = 0;     // degrees, counter-clockwise
    std::uint8_t VAlign = 0;    // 0 top, 1 centre, 2 bottom
    bool Visible = false;
    // The TextLength bytes at TextPos (those inside the file), decoded from UTF-16LE or
    // Windows-1252 as the header says.
    std::u16string Text;
};

struct ImageRecord {
    static constexpr std::size_t kBodySize = reportformat::image::kBodySize;
    std::int64_t Position = 0;
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::int32_t DataLength = 0, DataPos = 0;
    std::int32_t Next = 0;
    bool Visible = false;
};

struct LineRecord {
    static constexpr std::size_t kBodySize = reportformat::line::kBodySize;
    std::int64_t Position = 0;
    std::int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::uint8_t DrawStyle = 0;
    std::int16_t DrawWidth = 0; // device pixels
    std::uint8_t DrawMode = 0;
    std::int32_t ForeColor = 0;
    std::int32_t Next = 0;
    bool Visible = false;
};

struct ShapeRecord {
    static constexpr std::size_t kBodySize = reportformat::shape::kBodySize;
    std::int64_t Position = 0;
    std::int32_t Left = 0, Top = 0, Width = 0, Height = 0;
    std::uint8_t DrawStyle = 0;
    std::int16_t DrawWidth = 0;
    std::uint8_t DrawMode = 0;
    std::int32_t ForeColor = 0;
    std::uint8_t Shape = 0; // 0 rectangle, 1 square, 2 oval, 3 circle, 4/5 rounded
    std::int32_t FillColor = 0;
    std::uint8_t FillStyle = 0;
    std::int32_t Next = 0;
    bool Visible = false;
};

// Receives the records of one page walk. An exception thrown here ends the walk and reaches
// the caller of PrintPage.
class PageRecordVisitor {
public:
    virtual ~PageRecordVisitor() = default;
    virtual void textRecord(const TextRecord& record) = 0;
    virtual void imageRecord(const ImageRecord& record) = 0;
    virtual void lineRecord(const LineRecord& record) = 0;
    virtual void shapeRecord(const ShapeRecord& record) = 0;
};

// Body decoders: `body` holds the record's kBodySize bytes (after its kind byte). Version 1
// applies that version's defaults. The text record's Text is left for the caller to read.
TextRecord parseTextRecord(const unsigned char* body, std::int16_t version);
ImageRecord parseImageRecord(const unsigned char* body, std::int16_t version);
LineRecord parseLineRecord(const unsigned char* body, std::int16_t version);
ShapeRecord parseShapeRecord(const unsigned char* body, std::int16_t version);

} // namespace qof::reportfile
