// Running one of the engine's helper programs and waiting for its end.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qof::report {

struct ChildResult {
    bool started = false;
    bool crashed = false; // ended by a signal
    int exitCode = -1;
};

// Runs `program` with `arguments` (an argument vector, no shell) and returns when it has ended.
// Its standard output and error are ours. While it runs, the Qt event loop of the calling
// thread keeps running when an application object exists, so the caller's windows stay
// responsive (and may call back in). When the application quits meanwhile, the wait goes on
// without the event loop until the program ends.
ChildResult runChild(const std::filesystem::path& program,
                     const std::vector<std::string>& arguments);

} // namespace qof::report
