#include "platform/imaging/PictureLength.h"

#include <cstdint>

namespace qof::imaging {
namespace {

std::uint32_t bigEndian32(std::string_view b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) |
           (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

std::uint8_t byteAt(std::string_view b, std::size_t at) {
    return static_cast<std::uint8_t>(b[at]);
}

// Chunks of length, type, data and CRC after the 8-byte signature, up to IEND.
std::size_t pngLength(std::string_view b) {
    std::size_t at = 8;
    while (b.size() - at >= 12) {
        const std::uint64_t end = at + 12 + std::uint64_t(bigEndian32(b, at));
        if (end > b.size()) {
            break;
        }
        if (b.substr(at + 4, 4) == "IEND") {
            return static_cast<std::size_t>(end);
        }
        at = static_cast<std::size_t>(end);
    }
    return b.size();
}

// Markers after SOI: segments with a length, standalone markers, and after each start of scan
// the entropy-coded data, where 0xFF is followed by 0x00 (a data byte) or a restart marker.
std::size_t jpegLength(std::string_view b) {
    std::size_t at = 2;
    for (;;) {
        if (at >= b.size() || byteAt(b, at) != 0xFF) {
            return b.size();
        }
        while (at < b.size() && byteAt(b, at) == 0xFF) { // fill bytes
            ++at;
        }
        if (at >= b.size()) {
            return b.size();
        }
        const std::uint8_t marker = byteAt(b, at++);
        if (marker == 0xD9) {
            return at;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue;
        }
        if (b.size() - at < 2) {
            return b.size();
        }
        const std::size_t length = (std::size_t(byteAt(b, at)) << 8) | byteAt(b, at + 1);
        if (length < 2 || length > b.size() - at) {
            return b.size();
        }
        at += length;
        if (marker != 0xDA) {
            continue;
        }
        while (at < b.size()) {
            if (byteAt(b, at) != 0xFF) {
                ++at;
                continue;
            }
            const std::size_t next = at + 1;
            if (next >= b.size()) {
                return b.size();
            }
            const std::uint8_t following = byteAt(b, next);
            if (following == 0x00 || (following >= 0xD0 && following <= 0xD7)) {
                at = next + 1;
            } else if (following == 0xFF) {
                at = next;
            } else {
                break; // the marker after the scan
            }
        }
    }
}

} // namespace

std::size_t pictureLength(std::string_view bytes) {
    if (bytes.starts_with("\x89PNG\r\n\x1A\n")) {
        return pngLength(bytes);
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return jpegLength(bytes);
    }
    return bytes.size();
}

} // namespace qof::imaging
