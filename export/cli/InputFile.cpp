#include "export/cli/InputFile.h"

#include "export/cli/HugePages.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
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
    text.reserve(first);
    adviseHugePages(text.data(), first);
    text.resize(first);
    text.resize(readInto(fd, text.data(), first));
    char block[1 << 16];
    for (;;) {
        const std::size_t n = readInto(fd, block, sizeof block);
        if (n == 0) {
            return text;
        }
        if (n > limit - text.size()) {
            throw InputError("larger than " + std::to_string(limit) + " bytes");
        }
        text.append(block, n);
    }
}

// An open descriptor, closed when it goes if it was opened here.
class Descriptor {
public:
    explicit Descriptor(int fd, bool owned = true) : m_fd(fd), m_owned(owned) {}
    Descriptor(Descriptor&& other) noexcept : m_fd(other.m_fd), m_owned(other.m_owned) {
        other.m_owned = false;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_owned && m_fd >= 0) {
            ::close(m_fd);
        }
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
    bool m_owned;
};

// `path` ("-" for standard input) opened for reading, `st` its status; throws InputError for what
// is neither a regular file nor a pipe. Standard input is not closed.
Descriptor openReadable(const std::string& path, struct stat& st) {
    if (path == "-") {
        if (fstat(STDIN_FILENO, &st) != 0 || !readable(st)) {
            throw InputError("standard input is not a file or a pipe");
        }
        return Descriptor(STDIN_FILENO, false);
    }
    // Checked before opening: opening a device can have effects of its own.
    if (::stat(path.c_str(), &st) != 0) {
        throw InputError(std::string("cannot read: ") + std::strerror(errno));
    }
    if (!readable(st)) {
        throw InputError(S_ISDIR(st.st_mode) ? "is a directory" : "not a file or a pipe");
    }
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd() < 0) {
        throw InputError(std::string("cannot read: ") + std::strerror(errno));
    }
    if (fstat(file.fd(), &st) != 0 || !readable(st)) {
        throw InputError("not a file or a pipe");
    }
    return file;
}

} // namespace

std::string readInput(const std::string& path, std::size_t limit) {
    struct stat st {};
    const Descriptor input = openReadable(path, st);
    return readAll(input.fd(), limit, sizeNow(st));
}

InputText::InputText(std::string text) : m_copy(std::move(text)), m_text(m_copy) {}

InputText::InputText(void* mapped, std::size_t mappedSize, std::size_t size)
    : m_mapped(mapped), m_mappedSize(mappedSize), m_text(static_cast<const char*>(mapped), size) {}

InputText::InputText(InputText&& other) noexcept
    : m_copy(std::move(other.m_copy)), m_mapped(other.m_mapped), m_mappedSize(other.m_mappedSize) {
    m_text = m_mapped != nullptr ? other.m_text : std::string_view(m_copy);
    other.m_mapped = nullptr;
    other.m_text = {};
}

InputText::~InputText() {
    if (m_mapped != nullptr) {
        ::munmap(m_mapped, m_mappedSize);
    }
}

void InputText::handBack(std::string_view read) const {
    if (m_mapped == nullptr || read.empty()) {
        return;
    }
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t begin = static_cast<std::size_t>(read.data() - m_text.data()) / page * page;
    const std::size_t end =
        (static_cast<std::size_t>(read.data() - m_text.data()) + read.size()) / page * page;
    if (end > begin) {
        // Dropping clean pages of a read-only mapping cannot fail in a way that matters: they
        // would only stay in memory.
        ::madvise(static_cast<char*>(m_mapped) + begin, end - begin, MADV_DONTNEED);
    }
}

InputText openInput(const std::string& path, std::size_t limit) {
    struct stat st {};
    const Descriptor input = openReadable(path, st);
    const std::size_t size = sizeNow(st);
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t mappedSize = (size + page - 1) / page * page;
    // Standard input may have been read from already: only a file read from its start is mapped.
    if (size > 0 && size <= limit && ::lseek(input.fd(), 0, SEEK_CUR) == 0) {
        void* mapped = ::mmap(nullptr, mappedSize, PROT_READ, MAP_PRIVATE, input.fd(), 0);
        if (mapped != MAP_FAILED) {
            InputText text(mapped, mappedSize, size);
            // A file that grew since its size was taken is read whole instead.
            char more = 0;
            if (::pread(input.fd(), &more, 1, static_cast<off_t>(size)) == 0) {
                return text;
            }
        }
    }
    return InputText(readAll(input.fd(), limit, size));
}

} // namespace qof::exportcli
