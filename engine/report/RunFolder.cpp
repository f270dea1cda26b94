#include "engine/report/RunFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

namespace qof::report {

RunFolder::RunFolder() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern =
        (tmp != nullptr && *tmp != '\0' ? std::string(tmp) : std::string("/tmp")) +
        "/qof-report-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) != nullptr) {
        m_path = buffer.data();
    }
}

RunFolder::~RunFolder() {
    if (!m_path.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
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
