#include "testsupport/PrivateCupsd.h"

#include "testsupport/RunProgram.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace qof::testsupport {

namespace {

std::filesystem::path folder;

class PrivateCupsdEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const ProgramResult started =
            runProgram({QOF_PRIVATE_CUPSD, "start", std::to_string(getpid())});
        std::string output = started.out;
        while (!output.empty() && output.back() == '\n') {
            output.pop_back();
        }
        if (started.status != 0) {
            output += started.err;
            GTEST_SKIP() << "no private CUPS scheduler: " << output;
        }
        // The folder is the last line; lpadmin may have said something before it.
        folder = output.substr(output.rfind('\n') + 1);
        setenv("CUPS_SERVER", (folder / "cups.sock").c_str(), 1);
    }

    void TearDown() override {
        if (!folder.empty()) {
            runProgram({QOF_PRIVATE_CUPSD, "stop", folder.string()});
        }
    }
};

[[maybe_unused]] auto* const environment =
    ::testing::AddGlobalTestEnvironment(new PrivateCupsdEnvironment);

} // namespace

const std::filesystem::path& cupsdFolder() {
    return folder;
}

std::string shell(const std::string& command) {
    std::string output = runProgram({"/bin/sh", "-c", command}).out;
    while (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output;
}

FrozenScheduler::FrozenScheduler() {
    std::ifstream in(folder / "cupsd.pid");
    int pid = 0;
    if (!folder.empty() && (in >> pid) && pid > 0 && kill(pid, SIGSTOP) == 0) {
        m_pid = pid;
    }
}

FrozenScheduler::~FrozenScheduler() {
    if (m_pid > 0) {
        kill(m_pid, SIGCONT);
    }
}

std::string lpstat(const std::string& arguments) {
    return shell("lpstat " + arguments + " 2>/dev/null");
}

bool waitForIdleQueues(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (lpstat("-W not-completed -o").empty()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

} // namespace qof::testsupport
