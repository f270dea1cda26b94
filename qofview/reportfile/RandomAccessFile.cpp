#include "qofview/reportfile/RandomAccessFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace qof::reportfile {

RandomAccessFile::~RandomAccessFile() {
    close();
}

void RandomAccessFile::attach(int descriptor) {
    close();
    m_fd = descriptor;
    struct stat info {};
    m_length = ::fstat(descriptor, &info) == 0 ? info.st_size : 0;
}

void RandomAccessFile::close() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = -1;
    m_length = 0;
    m_blockOffset = -1;
    m_blockSize = 0;
}

bool RandomAccessFile::fill(std::int64_t offset, char* out, std::size_t size) {
    while (size > 0) {
        const ssize_t got = ::pread(m_fd, out, size, offset);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        out += got;
        offset += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

// Makes the cached block hold the byte at `position` (a valid position of the file).
bool RandomAccessFile::cache(std::int64_t position) {
    const std::int64_t offset = position - 1;
    if (m_blockOffset >= 0 && offset >= m_blockOffset &&
        offset < m_blockOffset + static_cast<std::int64_t>(m_blockSize)) {
        return true;
    }
    const auto blockSize =
        static_cast<std::size_t>(std::min<std::int64_t>(kBlockSize, m_length - offset));
    m_blockOffset = -1;
    if (!fill(offset, m_block, blockSize)) {
        return false;
    }
    m_blockOffset = offset;
    m_blockSize = blockSize;
    return true;
}

bool RandomAccessFile::read(std::int64_t position, void* out, std::size_t size) {
    const std::int64_t offset = position - 1;
    if (m_fd < 0 || position < 1 || static_cast<std::int64_t>(size) > m_length - offset) {
        return false;
    }
    auto* bytes = static_cast<char*>(out);
    if (size == 0) {
        return true;
    }
    if (size > kBlockSize) {
        return fill(offset, bytes, size);
    }
    const bool cached = m_blockOffset >= 0 && offset >= m_blockOffset &&
                        offset + static_cast<std::int64_t>(size) <=
                            m_blockOffset + static_cast<std::int64_t>(m_blockSize);
    if (!cached) {
        m_blockOffset = -1; // so that cache() reads a block starting at `position`
        if (!cache(position)) {
            return false;
        }
    }
    std::memcpy(bytes, m_block + (offset - m_blockOffset), size);
    return true;
}

std::int64_t RandomAccessFile::findAnyOf(std::int64_t from, std::int64_t last,
                                         std::string_view bytes) {
    last = std::min(last, m_length);
    for (std::int64_t position = std::max<std::int64_t>(from, 1); position <= last;) {
        if (m_fd < 0 || !cache(position)) {
            return 0;
        }
        const std::int64_t blockLast = m_blockOffset + static_cast<std::int64_t>(m_blockSize);
        const std::int64_t end = std::min(last, blockLast);
        const char* first = m_block + (position - 1 - m_blockOffset);
        const auto count = static_cast<std::size_t>(end - position + 1);
        const char* found = nullptr;
        for (const char wanted : bytes) {
            const auto* hit = static_cast<const char*>(std::memchr(first, wanted, count));
            if (hit != nullptr && (found == nullptr || hit < found)) {
                found = hit;
            }
        }
        if (found != nullptr) {
            return position + (found - first);
        }
        position = end + 1;
    }
    return 0;
}

std::string RandomAccessFile::readClamped(std::int64_t position, std::int64_t size) {
    const std::int64_t end = std::min(position + std::max<std::int64_t>(size, 0), m_length + 1);
    if (position < 1 || end <= position) {
        return {};
    }
    std::string bytes(static_cast<std::size_t>(end - position), '\0');
    return read(position, bytes.data(), bytes.size()) ? bytes : std::string();
}

} // namespace qof::reportfile
