// Finds the programs the engine hands report files to: the viewer `qofview` and the command-line
// tool `qof`. Only where the layout puts them: the folder named by QOF_TOOLS_DIR when set, else
// beside the running program, in the build tree it was built in (when it runs from there), and
// in the bin folder of the installation it belongs to. No other folder is searched, neither a
// parent folder nor the current one: a file planted there is never run.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace qof::report {

enum class Tool {
    Viewer, // qofview, built in qofview/app
    Cli,    // qof, built in qofview/cli
};

// A folder holding qofview and qof; when set, it is the only place looked at.
inline constexpr const char* kToolsDirVariable = "QOF_TOOLS_DIR";

struct ToolSearch {
    std::filesystem::path overrideDir; // empty: none
    std::filesystem::path programDir;  // the running program's folder (absolute)
    std::filesystem::path buildDir;    // the build tree the program was built in (absolute)
    std::filesystem::path binDir;      // the install bin folder relative to the prefix ("bin")
    // The folders programs are installed in, relative to the prefix ("lib/quorvane/...").
    std::vector<std::filesystem::path> installDirs;
};

// The first executable file among: overrideDir/NAME when overrideDir is set (and nothing
// else); else programDir/NAME (installed side by side); buildDir/qofview/app/qofview or
// buildDir/qofview/cli/qof when programDir lies inside buildDir; PREFIX/binDir/NAME when
// programDir is PREFIX/D for one of installDirs D (an installation, wherever it was moved).
// None when there is no such file, or when programDir is not absolute.
std::optional<std::filesystem::path> findTool(Tool tool, const ToolSearch& search);

// The search of the running program: QOF_TOOLS_DIR, its own folder, this build tree, the
// installation's bin folder.
std::optional<std::filesystem::path> findTool(Tool tool);

} // namespace qof::report
