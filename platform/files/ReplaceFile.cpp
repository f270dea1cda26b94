#include "platform/files/ReplaceFile.h"

#include "platform/files/HiddenName.h"
#include "platform/files/StopSignals.h"
#include "platform/files/WriteAll.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <string>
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
    return path.substr(0, nameStart) +
           hiddenName(std::string_view(path).substr(nameStart), ".XXXXXX");
}

std::string describe(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// The new contents in a file without a name in the directory of `path`: a process killed while
// it writes (even by kill -9) leaves nothing behind. -1 where the file system has no such files.
int unnamedFileBeside(const std::string& path, mode_t mode) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos
                                   ? std::string(".")
                                   : path.substr(0, std::max<std::size_t>(slash, 1));
    return ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

// Gives the unnamed file `fd` a hidden name beside `path` and renames that over `path`. The
// name exists only between the two calls, with the usual stop signals held back.
bool linkIntoPlace(int fd, const std::string& path, std::string& failure) {
    sigset_t stops;
    sigset_t previous;
    sigemptyset(&stops);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&stops, signal);
    }
    pthread_sigmask(SIG_BLOCK, &stops, &previous);
    if (StopSignals::received() != 0) {
        failure = path + " not written: interrupted";
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return false;
    }
    const std::string source = "/proc/self/fd/" + std::to_string(fd);
    std::string name;
    int linked = -1;
    for (unsigned attempt = 0; attempt < 100 && linked != 0; ++attempt) {
        name = temporaryTemplate(path);
        const auto salt = static_cast<unsigned>(::getpid()) * 2654435761u + attempt * 40503u +
                          static_cast<unsigned>(fd);
        name.replace(name.size() - 6, 6, std::to_string(100000 + salt % 900000));
        linked = ::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
        if (linked != 0 && errno != EEXIST) {
            break;
        }
    }
    if (linked != 0) {
        failure = describe("cannot create a temporary file beside " + path);
    } else if (::rename(name.c_str(), path.c_str()) != 0) {
        failure = describe("cannot replace " + path);
        ::unlink(name.c_str());
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return failure.empty();
}

} // namespace

bool replaceFile(const std::string& path, std::string_view contents, std::string* error) {
    return replaceFileWith(
        path, [&](const ContentsWriter& write) { return write(contents); }, error);
}

bool replaceFileWith(const std::string& path,
                     const std::function<bool(const ContentsWriter&)>& produce,
                     std::string* error) {
    const auto writeAllTo = [&](int fd) {
        return produce([fd](std::string_view piece) { return writeAll(fd, piece); });
    };
    const mode_t mode = newFileMode(path);
    std::string failure;
    if (const int fd = unnamedFileBeside(path, mode); fd >= 0) {
        if (::fchmod(fd, mode) != 0 || !writeAllTo(fd) || ::fsync(fd) != 0) {
            failure = describe("cannot write " + path);
        } else {
            linkIntoPlace(fd, path, failure);
        }
        ::close(fd);
        if (error && !failure.empty()) {
            *error = failure;
        }
        return failure.empty();
    }

    // A file system without unnamed files: a hidden named one, removed on failure.
    std::string temp = temporaryTemplate(path);
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        if (error) {
            *error = describe("cannot create a temporary file beside " + path);
        }
        return false;
    }
    if (::fchmod(fd, mode) != 0 || !writeAllTo(fd) || ::fsync(fd) != 0) {
        failure = describe("cannot write " + path);
    }
    if (::close(fd) != 0 && failure.empty()) {
        failure = describe("cannot write " + path);
    }
    if (failure.empty() && StopSignals::received() != 0) {
        failure = path + " not written: interrupted";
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
