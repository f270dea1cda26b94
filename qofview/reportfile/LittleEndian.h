// Packed little-endian fields of a report file, read from a byte buffer at a byte offset.
#pragma once

#include <bit>
#include <cstdint>

namespace qof::reportfile::le {

inline std::uint8_t byte(const unsigned char* at) {
    return at[0];
}
inline std::int16_t int16(const unsigned char* at) {
    return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}
inline std::int32_t int32(const unsigned char* at) {
    return static_cast<std::int32_t>(
        static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
        (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24));
}
inline double real(const unsigned char* at) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) {
        bits = (bits << 8) | at[i];
    }
    return std::bit_cast<double>(bits);
}
inline bool flag(const unsigned char* at) {
    return int16(at) != 0;
}

} // namespace qof::reportfile::le
