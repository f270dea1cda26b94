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

bool RandomAccessFile::read(std::int64_t position, void* out, std::size_t size) {
    const std::int64_t offset = position - 1;
    if (m_fd < 0 || position < 1 || static_cast<std::int64_t>(size) > m_length - offset) {
        return false;
    }
    auto* bytes = static_cast<char*>(out);
    if (size > kBlockSize) {
        return fill(offset, bytes, size);
    }
    const bool cached = m_blockOffset >= 0 && offset >= m_blockOffset &&
                        offset + static_cast<std::int64_t>(size) <=
                            m_blockOffset + static_cast<std::int64_t>(m_blockSize);
    if (!cached) {
        const auto blockSize =
            static_cast<std::size_t>(std::min<std::int64_t>(kBlockSize, m_length - offset));
        m_blockOffset = -1;
        if (!fill(offset, m_block, blockSize)) {
            return false;
        }
        m_blockOffset = offset;
        m_blockSize = blockSize;
    }
    std::memcpy(bytes, m_block + (offset - m_blockOffset), size);
    return true;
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
