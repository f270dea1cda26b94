// Writes report files: the 104-byte header, printer name, name table, page index and, for each
// page, its chain of records, with the texts and pictures they point to. The label report engine
// writes its runs with it, and tests, fuzz seeds, benchmarks and the demo their reports; overrides in the specs (positions, lengths,
// Next, the page index, stray bytes) make deliberately broken files, and a prefix of bytes()
// makes a truncated one.
//
// Layout: header at position 1, then the printer name, the name table, the page index, every
// text and picture in page order, and last the pages' records one after another. A record's Next
// is the following item, the next page's first record, or one past the end of the file; an
// empty page is one blank byte.
#pragma once

#include "engine/reportwriter/ReportRecords.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace qof::engine {

class ReportFileWriter {
public:
    ReportHeader header;
    std::string deviceName; // Windows-1252 bytes
    std::string nameTable;  // Windows-1252 bytes: each name followed by ";"
    std::vector<PageSpec> pages;
    std::vector<std::int32_t> pageIndexOverride; // written instead of the real index when set

    // nameTable from UTF-8 font names, each followed by ";".
    void setFonts(const std::vector<std::string>& utf8Names);
    // A new empty page at the end.
    PageSpec& addPage();

    // Position of the kind byte of item `item` of page `page` (both from 0); of a page's first
    // item (or its blank) with item 0.
    std::int32_t itemPosition(std::size_t page, std::size_t item) const;

    std::string bytes() const;
    // Writes bytes() (or `bytes`) to a temporary file beside `path` and renames it over `path`;
    // throws std::runtime_error (saying why) when it cannot, leaving `path` as it was.
    void save(const std::string& path) const;
    static void saveBytes(const std::string& path, const std::string& bytes);

private:
    struct Layout;
    Layout layout() const;
    std::string encodedText(const TextRecordSpec& text) const;
};

} // namespace qof::engine
