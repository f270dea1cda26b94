#include "export/cli/InputFile.h"

#include "export/cli/HugePages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qof::exportcli {
namespace {

bool readable(const struct stat& st) {
    return S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode);
}

// The size of a regular file as it is now, 0 for a pipe: the text is allocated once for it.
std::size_t sizeNow(const struct stat& st) {
    return S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
}

// Fills [out, out + size) but at the end of the input; returns the bytes read.
std::size_t readInto(int fd, char* out, std::size_t size) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, out + got, size - got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw InputError(std::string("cannot read: ") + std::strerror(errno));
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

std::string readAll(int fd, std::size_t limit, std::size_t expected) {
    // The size a regular file has now is read straight into the text; a pipe, or what a file
    // gained since, in blocks.
    std::string text;
    const std::size_t first = std::min(expected, limit);
    text.reserve(first + kInputPadding);
    adviseHugePages(text.data(), first);
    text.resize(first);
    text.resize(readInto(fd, text.data(), first));
    char block[1 << 16];
    for (;;) {
        const std::size_t n = readInto(fd, block, sizeof block);
        if (n == 0) {
            text.reserve(text.size() + kInputPadding);
            return text;
        }
        if (n > limit - text.size()) {
            throw InputError("larger than " + std::to_string(limit) + " bytes");
        }
        text.append(block, n);
    }
}

} // namespace

std::string readInput(const std::string& path, std::size_t limit) {
    if (path == "-") {
        struct stat st {};
        if (fstat(STDIN_FILENO, &st) != 0 || !readable(st)) {
            throw InputError("standard input is not a file or a pipe");
        }
        return readAll(STDIN_FILENO, limit, sizeNow(st));
    }
    // Checked before opening: opening a device can have effects of its own.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        throw InputError(std::string("cannot read: ") + std::strerror(errno));
    }
    if (!readable(st)) {
        throw InputError(S_ISDIR(st.st_mode) ? "is a directory" : "not a file or a pipe");
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw InputError(std::string("cannot read: ") + std::strerror(errno));
    }
    try {
        if (fstat(fd, &st) != 0 || !readable(st)) {
            throw InputError("not a file or a pipe");
        }
        std::string text = readAll(fd, limit, sizeNow(st));
        ::close(fd);
        return text;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

} // namespace qof::exportcli
