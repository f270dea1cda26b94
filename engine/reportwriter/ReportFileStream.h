// A report file written page by page, for runs too large to hold whole (a label run of hundreds
// of thousands of addresses): each page given is encoded at once, its texts and pictures to one
// scratch file and its records to another (unnamed files in $TMPDIR, else /tmp), so that memory
// holds the page index only. save() writes the same bytes as ReportFileWriter::bytes() for the
// same header, names and pages; specs with overrides (the deliberately broken files of tests)
// are refused.
#pragma once

#include "engine/reportwriter/ReportRecords.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qof::engine {

class ReportFileStream {
public:
    ReportHeader header;
    std::string deviceName; // Windows-1252 bytes
    std::string nameTable;  // Windows-1252 bytes: each name followed by ";"

    // Throws std::runtime_error when no scratch file can be made.
    ReportFileStream();
    ReportFileStream(const ReportFileStream&) = delete;
    ReportFileStream& operator=(const ReportFileStream&) = delete;
    ~ReportFileStream();

    // Encodes `page` after the pages given before. The header's text kind must be set by then.
    // Throws std::invalid_argument for a record with an override or stray bytes, and
    // std::runtime_error when the scratch files cannot be written.
    void addPage(const PageSpec& page);
    std::size_t pageCount() const { return m_pageStarts.size(); }

    // Writes the report to a temporary file beside `path` and renames it over `path`; false
    // (with `error` saying why, when given) leaves `path` as it was.
    bool save(const std::string& path, std::string* error = nullptr) const;

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, Closer>;

    File m_data;                            // every text and picture, in page order
    File m_records;                         // the records, positions counted in their own file
    std::int64_t m_dataSize = 0;            // bytes
    std::int64_t m_recordsSize = 0;         // bytes
    std::vector<std::int32_t> m_pageStarts; // first record (or blank) of each page, from 0
    std::string m_buffer;                   // one page's bytes at a time
};

} // namespace qof::engine
