#include "platform/automation/Registry.h"

#include "platform/files/ReplaceFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace qof::automation {
namespace {

std::filesystem::path environmentPath(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0 ? std::filesystem::path(value) : std::filesystem::path();
}

enum class ReadStatus { Ok, Missing, Unreadable };

ReadStatus readFile(const std::filesystem::path& path, std::string& text, int& readError) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        readError = error.value();
        return error ? ReadStatus::Unreadable : ReadStatus::Missing;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        readError = errno;
        return ReadStatus::Unreadable;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return in.bad() ? ReadStatus::Unreadable : ReadStatus::Ok;
}

class FileLock {
public:
    explicit FileLock(const std::filesystem::path& path)
        : m_fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (m_fd >= 0) {
            while (::flock(m_fd, LOCK_EX) != 0) {
                if (errno != EINTR) {
                    ::close(m_fd);
                    m_fd = -1;
                    break;
                }
            }
        }
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() {
        if (m_fd >= 0) {
            ::close(m_fd); // releases the lock
        }
    }
    bool isHeld() const { return m_fd >= 0; }

private:
    int m_fd;
};

} // namespace

std::filesystem::path Registry::location() {
    if (auto path = environmentPath("QOF_AUTOMATION_REGISTRY"); !path.empty()) {
        return path;
    }
    std::filesystem::path base = environmentPath("XDG_DATA_HOME");
    if (base.empty()) {
        base = environmentPath("HOME") / ".local" / "share";
    }
    return base / "quorvane" / "automation" / "registry.json";
}

std::optional<RegistryTree> Registry::read(std::string* problem) {
    const std::filesystem::path path = location();
    std::string text;
    int readError = 0;
    switch (readFile(path, text, readError)) {
    case ReadStatus::Missing:
        return RegistryTree();
    case ReadStatus::Unreadable:
        if (problem != nullptr) {
            *problem = "cannot read the component registry " + path.string() +
                       (readError != 0 ? ": " + std::string(std::strerror(readError)) : "");
        }
        return std::nullopt;
    case ReadStatus::Ok:
        break;
    }
    std::optional<RegistryTree> tree = RegistryTree::parse(text);
    if (!tree && problem != nullptr) {
        *problem = "the component registry " + path.string() + " is damaged (not a registry file)";
    }
    return tree;
}

HRESULT Registry::update(const std::function<void(RegistryTree&)>& edit) {
    const std::filesystem::path path = location();
    std::error_code error;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), error);
    }
    FileLock lock(path.string() + ".lock");
    if (!lock.isHeld()) {
        return REGDB_E_WRITEREGDB;
    }
    std::optional<RegistryTree> tree = read();
    if (!tree) {
        return REGDB_E_READREGDB;
    }
    edit(*tree);
    // Readers (other processes) see the old registry or the new one, never a part.
    return files::replaceFile(path.string(), tree->serialize()) ? S_OK : REGDB_E_WRITEREGDB;
}

} // namespace qof::automation
