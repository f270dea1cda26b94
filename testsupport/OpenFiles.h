// For tests that kill a program while it writes: whether a running process holds a file open in
// a folder, named or without a name (an unnamed file reads as "FOLDER/#INODE (deleted)").
#pragma once

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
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

struct KilledRun {
    bool heldFile = false; // the file was open when the signal went
    int status = 0;        // from waitpid
};

// Waits until the child process `child` holds a file open in `folder`, sends it `signal` and
// reaps it.
inline KilledRun killOnceItHoldsFileIn(pid_t child, const std::filesystem::path& folder,
                                       int signal) {
    KilledRun run;
    run.heldFile = waitUntilHoldsFileIn(child, folder);
    ::kill(child, signal);
    ::waitpid(child, &run.status, 0);
    return run;
}

} // namespace qof::testsupport
