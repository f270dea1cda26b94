// A file open for reading by 1-based byte position, as report files address their contents.
// Small reads are served from one cached block, so that walking a chain byte by byte costs no
// system call per byte. Owner: qvxFile, from OpenFile to CloseFile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qof::reportfile {

class RandomAccessFile {
public:
    RandomAccessFile() = default;
    ~RandomAccessFile();
    RandomAccessFile(const RandomAccessFile&) = delete;
    RandomAccessFile& operator=(const RandomAccessFile&) = delete;

    // Takes ownership of an open descriptor and records the file's length.
    void attach(int descriptor);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    std::int64_t length() const { return m_length; }

    // `size` bytes at `position`; false (and nothing read) unless all of them lie in the file.
    bool read(std::int64_t position, void* out, std::size_t size);
    // The bytes of [position, position + size) that lie in the file; none for a position below 1.
    std::string readClamped(std::int64_t position, std::int64_t size);

    // The first position in [from, last] whose byte is one of `bytes`; 0 when there is none.
    std::int64_t findAnyOf(std::int64_t from, std::int64_t last, std::string_view bytes);

private:
    bool cache(std::int64_t position);
    bool fill(std::int64_t offset, char* out, std::size_t size);

    static constexpr std::size_t kBlockSize = 4096;
    int m_fd = -1;
    std::int64_t m_length = 0;
    std::int64_t m_blockOffset = -1; // 0-based file offset of the cached block, -1: none
    std::size_t m_blockSize = 0;
    char m_block[kBlockSize];
};

} // namespace qof::reportfile
