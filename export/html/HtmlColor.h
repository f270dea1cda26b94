// Colours in HTML text.
#pragma once

#include <cstdint>
#include <string>

namespace qof::html {

// "#RRGGBB" of a colour value 0x00BBGGRR; a negative value names the system colour whose index
// is in its low 24 bits. Values above 0xFFFFFF keep their extra digits in front and shift the
// pairs: the text is digits 5-6, 3-4, 1-2 of the upper-case hexadecimal value.
std::string ColorToHtml(std::int32_t colour);

} // namespace qof::html
