// A private temporary folder for the report file of one run, removed with everything in it when
// the object goes.
#pragma once

#include <filesystem>
#include <string>

namespace qof::report {

class RunFolder {
public:
    // Made in $TMPDIR (else /tmp), mode 0700; path() is empty when it could not be made.
    RunFolder();
    ~RunFolder();
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

    // A file name for a report called `title`: the title with '/' and control characters made
    // '_', "Relatorio" when empty, and ".qof".
    static std::string reportFileName(const std::string& title);

private:
    std::filesystem::path m_path;
};

} // namespace qof::report
