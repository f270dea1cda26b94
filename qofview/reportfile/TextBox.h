// The text box of a text record in device pixels, and the rounding its size takes.
#pragma once

#include "platform/gdi/GdiTypes.h"

#include <cstdint>

namespace qof::reportfile {

void DefinirRetangulo(gdi::Rect& box, int top, int left, int height, int width);
void MedidasRetangulo(const gdi::Rect& box, int& top, int& left, int& height, int& width);

// The smallest whole number not below the value (2.0 gives 2, 2.1 gives 3, -1.5 gives -1),
// clamped into the 32-bit range; NaN gives 0.
std::int32_t ArredondarAcima(double value);

} // namespace qof::reportfile
