#include "platform/files/ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qof::files {
namespace {

mode_t newFileMode(const std::string& path) {
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0) {
        return existing.st_mode & 07777;
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A hidden name in the directory of `path`, as a template for mkstemp.
std::string temporaryTemplate(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(0, nameStart) + '.' + path.substr(nameStart) + ".XXXXXX";
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t n = ::write(fd, contents.data(), contents.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string describe(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

} // namespace

bool replaceFile(const std::string& path, std::string_view contents, std::string* error) {
    std::string temp = temporaryTemplate(path);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) {
            *error = describe("cannot create a temporary file beside " + path);
        }
        return false;
    }
    std::string failure;
    if (::fchmod(fd, newFileMode(path)) != 0 || !writeAll(fd, contents) || ::fsync(fd) != 0) {
        failure = describe("cannot write " + path);
    }
    if (::close(fd) != 0 && failure.empty()) {
        failure = describe("cannot write " + path);
    }
    if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0) {
        failure = describe("cannot replace " + path);
    }
    if (failure.empty()) {
        return true;
    }
    ::unlink(temp.c_str());
    if (error) {
        *error = failure;
    }
    return false;
}

} // namespace qof::files
