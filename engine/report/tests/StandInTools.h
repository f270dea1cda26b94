// Stand-ins for qofview and qof in a folder of the test, found through QOF_TOOLS_DIR: each
// writes its arguments, one a line, to NAME.args and keeps a copy of the report file it was
// given as NAME.qof, then runs `tail` (shell text) and exits with its status.
#pragma once

#include "engine/report/ToolLocator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace qof::report::testing {

inline void writeStandIn(const std::filesystem::path& folder, const std::string& name,
                         const std::string& tail = "exit 0") {
    namespace fs = std::filesystem;
    fs::create_directories(folder);
    const fs::path script = folder / name;
    const std::string out = (folder / name).string();
    std::ofstream(script) << "#!/bin/sh\n"
                          << ": > '" << out << ".args'\n"
                          << "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << out
                          << ".args'; done\n"
                          << "for a in \"$@\"; do case \"$a\" in *.qof) cp \"$a\" '" << out
                          << ".qof';; esac; done\n"
                          << tail << "\n";
    fs::permissions(script, fs::perms::owner_all);
    setenv(kToolsDirVariable, folder.c_str(), 1);
}

} // namespace qof::report::testing
