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
    std::filesystem::path binDir;        // the install bin folder relative to the prefix ("bin")
    std::filesystem::path installBinDir; // the configured install bin folder (absolute)
};

// The first executable file among: overrideDir/NAME when overrideDir is set (and nothing
// else); else programDir/NAME (installed side by side); for programDir and each folder above
// it, FOLDER/qofview/app/qofview or FOLDER/qofview/cli/qof (a build tree) and FOLDER/binDir/NAME
// (an installation under FOLDER, wherever it was moved); last installBinDir/NAME. None when
// there is no such file.
std::optional<std::filesystem::path> findTool(Tool tool, const ToolSearch& search);

// The search of the running program: QOF_TOOLS_DIR, its own folder, the install bin folder.
std::optional<std::filesystem::path> findTool(Tool tool);

} // namespace qof::report
