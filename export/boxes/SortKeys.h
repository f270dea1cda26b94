// Sorting of 64-bit keys, the working step of the grid and the overlap sweep on large pages.
#pragma once

#include <cstdint>
#include <vector>

namespace qof::boxes {

// Ascending by all but the `ignoredLowBytes` lowest bytes; keys equal there keep their order.
// Byte-wise radix sort for long lists (bytes that are the same in every key cost no pass, so
// small coordinates sort in few passes); a stable comparison sort below a few hundred keys.
void sortKeys(std::vector<std::uint64_t>& keys, int ignoredLowBytes = 0);

// The low bytes of a key that hold the index of a box whose order among equal keys is free.
inline constexpr int kIndexBytes = 3;

// The key of a signed 32-bit position that sorts in numeric order, in the upper 32 bits.
inline std::uint64_t positionKey(std::int32_t pos) {
    return std::uint64_t{static_cast<std::uint32_t>(pos) ^ 0x80000000u} << 32;
}
inline std::int32_t keyPosition(std::uint64_t key) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(key >> 32) ^ 0x80000000u);
}

} // namespace qof::boxes
