// The bytes of a report file's parts, shared by the writer that holds a whole report
// (ReportFileWriter) and the one that streams it page by page (ReportFileStream): the 104-byte
// header and the records, each written by its fields as reportformat/ describes them. Positions
// are 1-based byte offsets.
#pragma once

#include "engine/reportwriter/ReportRecords.h"
#include "reportformat/ReportFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qof::engine::encoding {

constexpr std::int32_t kHeaderSize = reportformat::header::kSize;

// Where the header's pointers lead, as laid out; the header's own overrides win over these.
struct HeaderPlaces {
    std::int32_t deviceNamePos = 0, deviceNameLen = 0;
    std::int32_t nameTablePos = 0, nameTableLen = 0;
    std::int32_t pageIndexPos = 0;
    std::int32_t firstRecordPos = 0; // 0 without pages
    std::int32_t pageCount = 0;
};
void appendHeader(std::string& out, const ReportHeader& header, const HeaderPlaces& at);

// A text's bytes as the header's text kind stores them (UTF-16LE or Windows-1252).
std::string encodedText(const ReportHeader& header, const TextRecordSpec& text);

// Bytes of a record in its page's chain: kind byte and body.
std::size_t recordSize(const PageItem& item);

// Offsets inside a record of the fields that hold positions (-1: none), so that a record laid
// out with positions counted from elsewhere can be moved: its data (text or picture) and the
// following item.
struct PositionFields {
    int dataAt = -1;
    int nextAt = -1;
};
// Appends `item` with its data at `data` (of `dataLength` bytes, the encoded text's or the
// picture's) and its chain going on at `following`; overrides given with the item win.
PositionFields appendRecord(std::string& out, const PageItem& item, std::int32_t data,
                            std::int32_t dataLength, std::int32_t following);

void appendInt32(std::string& out, std::int32_t value);

// The name table of UTF-8 font names: each in Windows-1252, followed by ";".
std::string nameTableOf(const std::vector<std::string>& utf8Names);

} // namespace qof::engine::encoding
