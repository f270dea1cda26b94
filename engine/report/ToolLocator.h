// Finds the programs the engine hands report files to: the viewer `qofview` and the command-line
// tool `qof`.
#pragma once

#include <filesystem>
#include <optional>

namespace qof::report {

enum class Tool {
    Viewer, // qofview, built in qofview/app
    Cli,    // qof, built in qofview/cli
};

// A folder holding qofview and qof; when set, it is the only place looked at.
inline constexpr const char* kToolsDirVariable = "QOF_TOOLS_DIR";

struct ToolSearch {
    std::filesystem::path overrideDir;   // empty: none
    std::filesystem::path programDir;    // the running program's folder
    std::filesystem::path installBinDir; // where an installation puts the programs
};

// The first executable file among: overrideDir/NAME when overrideDir is set (and nothing
// else); else programDir/NAME (installed side by side), FOLDER/qofview/app/qofview or
// FOLDER/qofview/cli/qof for programDir and each folder above it (a build tree), and
// installBinDir/NAME. None when there is no such file.
std::optional<std::filesystem::path> findTool(Tool tool, const ToolSearch& search);

// The search of the running program: QOF_TOOLS_DIR, its own folder, the configured install
// bin folder.
std::optional<std::filesystem::path> findTool(Tool tool);

} // namespace qof::report
