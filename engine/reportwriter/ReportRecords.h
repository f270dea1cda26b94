// What the report-file writer lays out: the header values, the name areas and, per page, a
// chain of records with every field they carry. Positions are 1-based byte positions, lengths
// byte counts, coordinates twips, colours 0x00BBGGRR. Flags are 16-bit values as stored; writers
// store -1 (kTrue) for true, and a test may store any other value.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qof::engine {

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

struct ReportHeader {
    std::string tag = "QOF";
    std::string version = "002"; // three characters, any spelling that reads as the number
    double marginLeft = 720;
    double marginTop = 720;
    double marginRight = 720;
    double marginBottom = 720;
    std::int32_t startPage = 1;
    std::optional<std::int32_t> endPage; // default: startPage + number of pages - 1
    std::int32_t paperSize = 9;
    std::int16_t unicodeText = 0;
    std::int16_t fullPaper = kFalse;
    double paperWidth = 11906;
    double paperHeight = 16838;
    std::int16_t userPaper = kFalse;
    std::int32_t orientation = 1;

    // Where the areas really are unless a test points the header elsewhere.
    std::optional<std::int32_t> deviceNamePos, deviceNameLen;
    std::optional<std::int32_t> nameTablePos, nameTableLen;
    std::optional<std::int32_t> pageIndexPos;
    std::optional<std::int32_t> firstRecordPos; // default: the first page's first record
};

// GCC 12 at -O3 inlines the move of every PageItem alternative where a PageItem made from a
// smaller record is moved (items.push_back(LineRecordSpec{})), and reports this record's
// members, all initialised above, as maybe uninitialised on the branch that cannot run. Delete
// with GCC 12.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
struct TextRecordSpec {
    std::int32_t left = 0, top = 0, width = 1440, height = 288;
    std::int32_t foreColor = 0;
    std::int16_t fontIndex = 1;
    std::int16_t fontSize = 10;
    std::int16_t bold = kFalse, italic = kFalse, strikethrough = kFalse, underline = kFalse;
    std::uint8_t alignment = 0;
    std::int16_t wordWrap = kFalse;
    std::int16_t autoSize = kFalse;
    std::int16_t borderSides = 0;
    std::int16_t borderWidth = 1;
    std::uint8_t borderStyle = 0;
    std::int32_t borderColor = 0;
    std::int32_t backColor = 0xFFFFFF;
    std::int16_t angle = 0;
    std::uint8_t vAlign = 0;
    std::int16_t visible = kTrue;
    // Encoded as the header's unicodeText says (UTF-16LE, else Windows-1252).
    std::u16string text;
    // Overrides of what the writer would store.
    std::optional<std::int32_t> textPos, textLength, next;
};

#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

// A text record of the default box at (left, top) twips.
inline TextRecordSpec textAt(std::int32_t left, std::int32_t top, std::u16string text) {
    TextRecordSpec record;
    record.left = left;
    record.top = top;
    record.text = std::move(text);
    return record;
}

struct ImageRecordSpec {
    std::int32_t left = 0, top = 0, width = 1440, height = 1440;
    std::string data; // the picture file's bytes
    std::int16_t visible = kTrue;
    std::optional<std::int32_t> dataPos, dataLength, next;
};

struct LineRecordSpec {
    std::int32_t x1 = 0, y1 = 0, x2 = 1440, y2 = 0;
    std::uint8_t drawStyle = 0;
    std::int16_t drawWidth = 1;
    std::uint8_t drawMode = 13;
    std::int32_t foreColor = 0;
    std::int16_t visible = kTrue;
    std::optional<std::int32_t> next;
};

struct ShapeRecordSpec {
    std::int32_t left = 0, top = 0, width = 1440, height = 1440;
    std::uint8_t drawStyle = 0;
    std::int16_t drawWidth = 1;
    std::uint8_t drawMode = 13;
    std::int32_t foreColor = 0;
    std::uint8_t shape = 0;
    std::int32_t fillColor = 0xFFFFFF;
    std::uint8_t fillStyle = 1;
    std::int16_t visible = kTrue;
    std::optional<std::int32_t> next;
};

// Bytes written into a page's chain that are no record (a stray blank, a lower-case letter).
struct StrayBytes {
    std::string bytes;
};

using PageItem =
    std::variant<TextRecordSpec, ImageRecordSpec, LineRecordSpec, ShapeRecordSpec, StrayBytes>;

struct PageSpec {
    std::vector<PageItem> items;
};

} // namespace qof::engine
