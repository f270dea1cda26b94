#include "engine/report/ToolLocator.h"

#include <cstdlib>
#include <string_view>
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

// `folder` and `tree` compared name by name, after "." and ".." are resolved lexically.
bool isInside(const fs::path& folder, const fs::path& tree) {
    const fs::path f = folder.lexically_normal();
    const fs::path t = tree.lexically_normal();
    auto fi = f.begin();
    for (auto ti = t.begin(); ti != t.end(); ++ti, ++fi) {
        if (ti->empty()) {
            break; // the trailing "" of "/build/"
        }
        if (fi == f.end() || *fi != *ti) {
            return false;
        }
    }
    return true;
}

// PREFIX when `folder` is PREFIX/`installDir`, else nothing.
std::optional<fs::path> prefixOf(const fs::path& folder, const fs::path& installDir) {
    fs::path prefix = folder.lexically_normal();
    if (!prefix.has_filename()) {
        prefix = prefix.parent_path(); // "/usr/bin/" -> "/usr/bin"
    }
    std::vector<fs::path> names(installDir.begin(), installDir.end());
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (name->empty() || *name == ".") {
            continue;
        }
        if (prefix.filename() != *name || prefix == prefix.root_path()) {
            return std::nullopt;
        }
        prefix = prefix.parent_path();
    }
    return prefix;
}

std::vector<fs::path> splitFolders(std::string_view list) {
    std::vector<fs::path> folders;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view folder = list.substr(0, colon);
        if (!folder.empty()) {
            folders.emplace_back(folder);
        }
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return folders;
}

} // namespace

std::optional<fs::path> findTool(Tool tool, const ToolSearch& search) {
    const char* name = toolName(tool);
    if (!search.overrideDir.empty()) {
        const fs::path candidate = search.overrideDir / name;
        return isExecutable(candidate) ? std::optional(candidate) : std::nullopt;
    }
    if (!search.programDir.is_absolute()) {
        return std::nullopt;
    }
    std::vector<fs::path> candidates{search.programDir / name};
    if (search.buildDir.is_absolute() && isInside(search.programDir, search.buildDir)) {
        candidates.push_back(search.buildDir / buildFolder(tool) / name);
    }
    for (const fs::path& installDir : search.installDirs) {
        if (const auto prefix = prefixOf(search.programDir, installDir)) {
            candidates.push_back(*prefix / search.binDir / name);
        }
    }
    for (const fs::path& candidate : candidates) {
        if (isExecutable(candidate)) {
            return candidate;
        }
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
    search.buildDir = QOF_BUILD_DIR;
    search.binDir = QOF_BINDIR;
    search.installDirs = splitFolders(QOF_PROGRAM_INSTALL_DIRS);
    return findTool(tool, search);
}

} // namespace qof::report
