// Windows system colours: the platform has none, so a fixed light desktop theme stands in.
#pragma once

#include <cstdint>

namespace qof::colors {

// The value (0x00BBGGRR) of a system colour index; indexes without a colour give 0.
std::int32_t systemColor(std::int32_t index);

// A colour value with a system colour (a negative value, its index in the low 24 bits) resolved.
inline std::int32_t resolveColor(std::int32_t colour) {
    return colour < 0 ? systemColor(colour & 0xFFFFFF) : colour;
}

} // namespace qof::colors
