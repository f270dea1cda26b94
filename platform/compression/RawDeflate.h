// A raw deflate stream (no zlib header, no checksum) appended onto a string, for formats that
// frame the stream themselves: the entries of a zip archive, the zlib stream of a PNG file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qof::compression {

class RawDeflate {
public:
    // zlib's compression level and memory level, with the largest window (32 KiB). The same
    // settings and the same input give the same bytes, however the input is cut into calls.
    RawDeflate(int level, int memoryLevel);
    ~RawDeflate();
    RawDeflate(const RawDeflate&) = delete;
    RawDeflate& operator=(const RawDeflate&) = delete;

    // False when zlib could not start (out of memory); every other call then fails too.
    bool isReady() const { return m_ready; }

    // Deflates `bytes` onto the end of `out`; `finish` ends the stream. False on a zlib error.
    bool append(std::string& out, std::string_view bytes, bool finish);
    // Starts another stream with the same settings.
    void reset();

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    bool m_ready = false;
};

} // namespace qof::compression
