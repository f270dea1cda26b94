#include "engine/report/RunFolder.h"

#include <cstdlib>
#include <string>

namespace qof::report {

namespace {

std::filesystem::path runFolderName() {
    const char* tmp = std::getenv("TMPDIR");
    return std::filesystem::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") / "qof-report";
}

} // namespace

RunFolder::RunFolder() {
    try {
        m_folder.emplace(runFolderName());
    } catch (const std::filesystem::filesystem_error&) {
        // path() stays empty: the caller reports that the report cannot be written.
    }
}

const std::filesystem::path& RunFolder::path() const {
    static const std::filesystem::path none;
    return m_folder ? m_folder->path() : none;
}

void RunFolder::removeStale() {
    files::removeStaleWorkFolders(runFolderName());
}

std::string RunFolder::reportFileName(const std::string& title) {
    std::string name = title;
    for (char& c : name) {
        if (c == '/' || static_cast<unsigned char>(c) < 0x20) {
            c = '_';
        }
    }
    if (name.empty() || name == "." || name == "..") {
        name = "Relatorio";
    }
    return name + ".qof";
}

} // namespace qof::report
