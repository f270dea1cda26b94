#include "platform/testsupport/PrivateCupsd.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace qof::testsupport {

namespace {

std::filesystem::path folder;

std::string run(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return output;
    }
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) {
        output += chunk.data();
    }
    status = pclose(pipe);
    while (!output.empty() && output.back() == '\n') {
        output.pop_back();
    }
    return output;
}

class PrivateCupsdEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        int status = 0;
        const std::string command =
            std::string(QOF_PRIVATE_CUPSD) + " start " + std::to_string(getpid()) + " 2>&1";
        const std::string output = run(command, status);
        if (status != 0) {
            GTEST_SKIP() << "no private CUPS scheduler: " << output;
        }
        // The folder is the last line; lpadmin may have said something before it.
        folder = output.substr(output.rfind('\n') + 1);
        setenv("CUPS_SERVER", (folder / "cups.sock").c_str(), 1);
    }

    void TearDown() override {
        if (!folder.empty()) {
            int status = 0;
            run(std::string(QOF_PRIVATE_CUPSD) + " stop " + folder.string(), status);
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
    int status = 0;
    return run(command, status);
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
