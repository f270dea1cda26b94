// For tests that kill a program while it writes: whether a running process holds a file open in
// a folder, named or without a name (an unnamed file reads as "FOLDER/#INODE (deleted)").
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <system_error>
#include <thread>

namespace qof::testsupport {

inline bool holdsFileIn(pid_t pid, const std::filesystem::path& folder) {
    const std::string prefix = folder.string() + "/";
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::filesystem::path target = std::filesystem::read_symlink(it->path(), ec);
        if (!ec && target.string().starts_with(prefix)) {
            return true;
        }
        ec.clear();
    }
    return false;
}

// Polls every few milliseconds for up to about `seconds`; true once the file is open.
inline bool waitUntilHoldsFileIn(pid_t pid, const std::filesystem::path& folder, int seconds = 30) {
    for (int i = 0; i < seconds * 500; ++i) {
        if (holdsFileIn(pid, folder)) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

} // namespace qof::testsupport
