// Test helpers: a temporary folder that is also $TMPDIR, reports written into it, and a visitor
// that keeps every record a page walk reports.
#pragma once

#include "engine/reportwriter/ReportFileWriter.h"
#include "qofview/reportfile/PageRecords.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qof::reportfile::test {

class TempFolder {
public:
    TempFolder() {
        if (const char* tmpdir = std::getenv("TMPDIR")) {
            m_oldTmpdir = tmpdir;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "qof-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        ::setenv("TMPDIR", m_path.c_str(), 1);
    }
    ~TempFolder() {
        if (m_oldTmpdir) {
            ::setenv("TMPDIR", m_oldTmpdir->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        std::filesystem::remove_all(m_path);
    }
    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }
    std::string write(const std::string& name, const std::string& bytes) const {
        engine::ReportFileWriter::saveBytes(file(name), bytes);
        return file(name);
    }
    std::string write(const std::string& name, const engine::ReportFileWriter& report) const {
        return write(name, report.bytes());
    }
    // Names of the files in the folder, other than `except`.
    std::vector<std::string> others(const std::vector<std::string>& except) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_path)) {
            const auto name = entry.path().filename().string();
            if (std::find(except.begin(), except.end(), name) == except.end()) {
                names.push_back(name);
            }
        }
        return names;
    }

private:
    std::optional<std::string> m_oldTmpdir;
    std::filesystem::path m_path;
};

using AnyRecord = std::variant<TextRecord, ImageRecord, LineRecord, ShapeRecord>;

class RecordingVisitor : public PageRecordVisitor {
public:
    std::vector<AnyRecord> records;

    void textRecord(const TextRecord& r) override { records.emplace_back(r); }
    void imageRecord(const ImageRecord& r) override { records.emplace_back(r); }
    void lineRecord(const LineRecord& r) override { records.emplace_back(r); }
    void shapeRecord(const ShapeRecord& r) override { records.emplace_back(r); }

    // The kinds in order, one letter each ("TLS").
    std::string kinds() const {
        std::string letters;
        for (const auto& r : records) {
            letters += "TILS"[r.index()];
        }
        return letters;
    }
    template <typename Record> const Record& at(std::size_t i) const {
        return std::get<Record>(records.at(i));
    }
};

// A report of `pages` pages, each holding one line record.
inline engine::ReportFileWriter linesReport(int pages) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    for (int i = 0; i < pages; ++i) {
        report.addPage().items.push_back(engine::LineRecordSpec{});
    }
    return report;
}

} // namespace qof::reportfile::test
