// Two's-complement 32-bit arithmetic for box coordinates: clients may pass any 32-bit values, and
// sums that leave the range wrap around instead of being undefined.
#pragma once

#include <cstdint>

namespace qof::boxes {

inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

} // namespace qof::boxes
