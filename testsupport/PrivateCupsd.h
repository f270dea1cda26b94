// A private CUPS scheduler (private-cupsd.sh) for the whole test program: started before
// the first test, stopped after the last; every test is skipped when it cannot start.
#pragma once

#include <filesystem>
#include <string>

namespace qof::testsupport {

// The scheduler's folder: pdf/ holds cups-pdf's output, capture/ the raw jobs.
const std::filesystem::path& cupsdFolder();

// Waits (up to `seconds`) until the scheduler has no unfinished job; false on timeout.
bool waitForIdleQueues(double seconds = 30);

// What a shell command prints on its standard output, without the final line ends. For fixed
// commands only: a file path or other outside text goes through runProgram's argument vector.
std::string shell(const std::string& command);

// Holds the scheduler stopped (SIGSTOP) for its lifetime, as a hung print service: the kernel
// still accepts connections on its socket, and nothing answers them. Continued on destruction.
class FrozenScheduler {
public:
    FrozenScheduler();
    ~FrozenScheduler();
    FrozenScheduler(const FrozenScheduler&) = delete;
    FrozenScheduler& operator=(const FrozenScheduler&) = delete;
    bool frozen() const { return m_pid > 0; }

private:
    int m_pid = 0;
};

// What lpstat prints with `arguments`, asked of the private scheduler.
std::string lpstat(const std::string& arguments);

} // namespace qof::testsupport
