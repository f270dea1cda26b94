#include "engine/report/ToolLocator.h"

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace qof::report {
namespace {

namespace fs = std::filesystem;

bool isExecutable(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

const char* toolName(Tool tool) {
    return tool == Tool::Viewer ? "qofview" : "qof";
}

fs::path buildFolder(Tool tool) {
    return tool == Tool::Viewer ? fs::path("qofview/app") : fs::path("qofview/cli");
}

} // namespace

std::optional<fs::path> findTool(Tool tool, const ToolSearch& search) {
    const char* name = toolName(tool);
    if (!search.overrideDir.empty()) {
        const fs::path candidate = search.overrideDir / name;
        return isExecutable(candidate) ? std::optional(candidate) : std::nullopt;
    }
    if (!search.programDir.empty()) {
        if (isExecutable(search.programDir / name)) {
            return search.programDir / name;
        }
        for (fs::path folder = search.programDir;; folder = folder.parent_path()) {
            const fs::path built = folder / buildFolder(tool) / name;
            if (isExecutable(built)) {
                return built;
            }
            if (!search.binDir.empty() && isExecutable(folder / search.binDir / name)) {
                return folder / search.binDir / name;
            }
            if (folder == folder.parent_path() || folder.empty()) {
                break;
            }
        }
    }
    if (!search.installBinDir.empty() && isExecutable(search.installBinDir / name)) {
        return search.installBinDir / name;
    }
    return std::nullopt;
}

std::optional<fs::path> findTool(Tool tool) {
    ToolSearch search;
    if (const char* dir = std::getenv(kToolsDirVariable); dir != nullptr && *dir != '\0') {
        search.overrideDir = dir;
    }
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        search.programDir = self.parent_path();
    }
    search.binDir = QOF_BINDIR;
    search.installBinDir = QOF_INSTALL_FULL_BINDIR;
    return findTool(tool, search);
}

} // namespace qof::report
