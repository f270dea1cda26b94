#include "platform/files/OutputFile.h"

#include "platform/files/WriteAll.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qof::files {
namespace {

enum class OutputKind { Replaced, WrittenInto, Folder };

struct Target {
    OutputKind kind = OutputKind::Replaced;
    std::string path; // what is replaced or opened
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

Target targetOf(const std::string& path) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) {
        return {OutputKind::Replaced, path}; // a new file, or a failure replaceFile reports
    }
    if (S_ISREG(link.st_mode)) {
        return {OutputKind::Replaced, path};
    }
    if (S_ISDIR(link.st_mode)) {
        return {OutputKind::Folder, path};
    }
    struct stat followed {};
    if (S_ISLNK(link.st_mode) && ::stat(path.c_str(), &followed) == 0) {
        if (S_ISDIR(followed.st_mode)) {
            return {OutputKind::Folder, path};
        }
        // A link to a regular file replaces that file and keeps the link. A link that leads to
        // an open file without a name (/dev/stdout of a deleted file) is written into.
        char resolved[PATH_MAX];
        struct stat real {};
        if (S_ISREG(followed.st_mode) && ::realpath(path.c_str(), resolved) &&
            ::stat(resolved, &real) == 0 && sameFile(real, followed)) {
            return {OutputKind::Replaced, resolved};
        }
    }
    return {OutputKind::WrittenInto, path};
}

std::string describe(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool fail(std::string* error, const std::string& message) {
    if (error) {
        *error = message;
    }
    return false;
}

// Opens OUT as shell redirection does (a dangling link makes the file it names).
int openInto(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool copyInto(const std::string& from, const std::string& path, std::string* error) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return fail(error, describe("cannot read " + from));
    }
    const int out = openInto(path);
    if (out < 0) {
        ::close(in);
        return fail(error, describe("cannot write " + path));
    }
    bool ok = true;
    std::string buffer(1 << 16, '\0');
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            ok = fail(error, describe("cannot read " + from));
            break;
        }
        if (n == 0) {
            break;
        }
        if (!writeAll(out, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) {
            ok = fail(error, describe("cannot write " + path));
            break;
        }
    }
    ::close(in);
    if (::close(out) != 0 && ok) {
        ok = fail(error, describe("cannot write " + path));
    }
    return ok;
}

} // namespace

bool isWrittenInto(const std::string& path) {
    return targetOf(path).kind == OutputKind::WrittenInto;
}

std::string replacedPath(const std::string& path) {
    const Target target = targetOf(path);
    return target.kind == OutputKind::Replaced ? target.path : path;
}

bool writeOutput(const std::string& path, std::string_view contents, std::string* error) {
    return writeOutputWith(
        path, [&](const ContentsWriter& write) { return write(contents); }, error);
}

bool writeOutputWith(const std::string& path,
                     const std::function<bool(const ContentsWriter&)>& produce,
                     std::string* error) {
    const Target target = targetOf(path);
    switch (target.kind) {
    case OutputKind::Folder:
        return fail(error, "cannot replace " + path + ": it is a folder");
    case OutputKind::Replaced:
        return replaceFileWith(target.path, produce, error);
    case OutputKind::WrittenInto:
        break;
    }
    const int fd = openInto(target.path);
    if (fd < 0) {
        return fail(error, describe("cannot write " + path));
    }
    bool ok = produce([fd](std::string_view piece) { return writeAll(fd, piece); }) ||
              fail(error, describe("cannot write " + path));
    if (::close(fd) != 0 && ok) {
        ok = fail(error, describe("cannot write " + path));
    }
    return ok;
}

bool moveOutput(const std::string& from, const std::string& path, std::string* error) {
    const Target target = targetOf(path);
    switch (target.kind) {
    case OutputKind::Folder:
        return fail(error, "cannot replace " + path + ": it is a folder");
    case OutputKind::Replaced:
        if (::rename(from.c_str(), target.path.c_str()) != 0) {
            return fail(error, describe("cannot replace " + path));
        }
        return true;
    case OutputKind::WrittenInto:
        break;
    }
    const bool copied = copyInto(from, target.path, error);
    ::unlink(from.c_str());
    return copied;
}

} // namespace qof::files
