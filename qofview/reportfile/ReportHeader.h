// The 104-byte header at the start of a report file, every field as stored (positions 1-based,
// lengths in bytes, margins and paper sizes in twips).
#pragma once

#include "reportformat/ReportFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qof::reportfile {

struct ReportHeader {
    static constexpr std::size_t kSize = reportformat::header::kSize;

    std::string Tag;     // 3 bytes, "QOF" in a report file
    std::string Version; // 3 characters, the version number in decimal digits
    double MarginLeft = 0, MarginTop = 0, MarginRight = 0, MarginBottom = 0;
    std::int32_t StartPage = 0, EndPage = 0;
    std::int32_t PaperSize = 0;
    std::int32_t DeviceNamePos = 0, DeviceNameLen = 0;
    std::int32_t NameTablePos = 0, NameTableLen = 0;
    std::int32_t PageIndexPos = 0;
    std::int16_t UnicodeText = 0;
    bool FullPaper = false;
    double PaperWidth = 0, PaperHeight = 0;
    bool UserPaper = false;
    std::int32_t Orientation = 0;
    std::int32_t FirstRecordPos = 0;

    // Decodes the header from its kSize bytes.
    static ReportHeader parse(const unsigned char* bytes);
};

// The version number the three version characters read as: blanks ignored, the leading decimal
// number, 0 without one.
std::int16_t readVersion(std::string_view characters);

// The name table split at ";": entry 0 is the empty name; bytes after the last ";" form no entry.
std::vector<std::string> splitNameTable(std::string_view table);

} // namespace qof::reportfile
