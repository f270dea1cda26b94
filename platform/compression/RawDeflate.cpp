#include "platform/compression/RawDeflate.h"

#include <algorithm>
#include <cstddef>
#include <zlib.h>

namespace qof::compression {

struct RawDeflate::Stream {
    z_stream z{};
};

RawDeflate::RawDeflate(int level, int memoryLevel) : m_stream(std::make_unique<Stream>()) {
    // A negative window size asks for raw deflate.
    m_ready = deflateInit2(&m_stream->z, level, Z_DEFLATED, -MAX_WBITS, memoryLevel,
                           Z_DEFAULT_STRATEGY) == Z_OK;
}

RawDeflate::~RawDeflate() {
    if (m_ready) {
        deflateEnd(&m_stream->z);
    }
}

void RawDeflate::reset() {
    if (m_ready) {
        deflateReset(&m_stream->z);
    }
}

bool RawDeflate::append(std::string& out, std::string_view bytes, bool finish) {
    if (!m_ready) {
        return false;
    }
    z_stream& z = m_stream->z;
    for (;;) {
        // zlib takes at most 4 GiB of input per call.
        const std::size_t piece = std::min<std::size_t>(bytes.size(), std::size_t{1} << 30);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        z.avail_in = static_cast<uInt>(piece);
        bytes.remove_prefix(piece);
        const int flush = finish && bytes.empty() ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        do {
            // Room for all the input left, so that a call seldom needs a second round.
            const std::size_t room = deflateBound(&z, z.avail_in);
            const std::size_t start = out.size();
            out.resize(start + room);
            z.next_out = reinterpret_cast<Bytef*>(out.data() + start);
            z.avail_out = static_cast<uInt>(room);
            result = deflate(&z, flush);
            out.resize(out.size() - z.avail_out);
            if (result == Z_STREAM_ERROR) {
                return false;
            }
        } while (z.avail_in > 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        if (bytes.empty()) {
            return true;
        }
    }
}

} // namespace qof::compression
