#include "platform/files/WorkFolder.h"

#include "platform/files/HiddenName.h"
#include "platform/files/OutputFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace qof::files {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUniquePart = ".XXXXXX";

fs::path folderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

bool isUniqueCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True for the names mkdtemp makes from `pattern` (ending in XXXXXX).
bool madeFrom(const std::string& name, const std::string& pattern) {
    if (name.size() != pattern.size() ||
        name.compare(0, pattern.size() - 6, pattern, 0, pattern.size() - 6) != 0) {
        return false;
    }
    for (std::size_t i = pattern.size() - 6; i < name.size(); ++i) {
        if (!isUniqueCharacter(name[i])) {
            return false;
        }
    }
    return true;
}

// The folder opened and locked, or -1 when another process holds its lock (or it cannot be
// opened). The lock ends when the descriptor is closed, also by the process's death.
int lockFolder(const std::string& path, bool wait) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    int locked;
    do {
        locked = ::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB));
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

fs::path temporaryFolder() {
    const char* base = std::getenv("TMPDIR");
    return base && *base ? fs::path(base) : fs::path("/tmp");
}

} // namespace

void removeStaleWorkFolders(const fs::path& target) {
    const std::string pattern = hiddenName(target.filename().string(), kUniquePart);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folderOf(target), error)) {
        const std::string name = entry.path().filename().string();
        struct stat st {};
        if (!madeFrom(name, pattern) || ::lstat(entry.path().c_str(), &st) != 0 ||
            !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
            continue;
        }
        const int fd = lockFolder(entry.path().string(), false);
        if (fd >= 0) {
            std::error_code ignored;
            fs::remove_all(entry.path(), ignored);
            ::close(fd);
        }
    }
}

WorkFolder::WorkFolder(const fs::path& target) {
    removeStaleWorkFolders(target);
    const std::string pattern =
        (folderOf(target) / hiddenName(target.filename().string(), kUniquePart)).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = pattern;
        if (::mkdtemp(name.data()) == nullptr) {
            throw fs::filesystem_error("cannot create a folder beside", target,
                                       std::error_code(errno, std::generic_category()));
        }
        // Another run's sweep may take the folder between its making and its lock: then it is
        // gone (or another folder has its name), and a new one is made.
        const int fd = lockFolder(name, true);
        struct stat locked {};
        struct stat named {};
        if (fd >= 0 && ::fstat(fd, &locked) == 0 && ::lstat(name.c_str(), &named) == 0 &&
            locked.st_dev == named.st_dev && locked.st_ino == named.st_ino) {
            m_path = name;
            m_lock = fd;
            return;
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    throw fs::filesystem_error("cannot create a folder beside", target,
                               std::make_error_code(std::errc::resource_unavailable_try_again));
}

WorkFolder WorkFolder::forOutput(const fs::path& output) {
    if (isWrittenInto(output.string())) {
        return WorkFolder(temporaryFolder() / output.filename());
    }
    return WorkFolder(fs::path(replacedPath(output.string())));
}

WorkFolder::WorkFolder(WorkFolder&& other) noexcept
    : m_path(std::move(other.m_path)), m_lock(other.m_lock) {
    other.m_path.clear();
    other.m_lock = -1;
}

WorkFolder::~WorkFolder() {
    if (!m_path.empty()) {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    if (m_lock >= 0) {
        ::close(m_lock);
    }
}

fs::path WorkFolder::fileLike(const fs::path& output) const {
    return m_path / ("out" + output.extension().string());
}

void WorkFolder::moveTo(const fs::path& destination) {
    fs::rename(m_path, destination);
    m_path.clear();
}

} // namespace qof::files
