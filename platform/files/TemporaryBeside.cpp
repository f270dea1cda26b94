#include "platform/files/TemporaryBeside.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>
#include <unistd.h>

namespace qof::files {

namespace fs = std::filesystem;

fs::path temporaryNameBeside(const fs::path& path) {
    const fs::path parent = path.has_parent_path() ? path.parent_path() : fs::path(".");
    const std::string extension = path.extension().string();
    std::string pattern =
        (parent / ("." + path.filename().string() + ".XXXXXX" + extension)).string();
    const int fd = mkstemps(pattern.data(), static_cast<int>(extension.size()));
    if (fd < 0) {
        throw fs::filesystem_error("cannot create a temporary file beside", path,
                                   std::error_code(errno, std::generic_category()));
    }
    close(fd);
    fs::remove(pattern);
    return pattern;
}

} // namespace qof::files
