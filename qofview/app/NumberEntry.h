// Whole numbers read from what the user typed: the number at the start of the text, rounded to
// the nearest integer with halves to even; 0 when there is none or it does not fit the type.
#pragma once

#include <QString>
#include <cstdint>

namespace qof::app {

std::int16_t leadingInt16(const QString& text);
std::int32_t leadingInt32(const QString& text);

} // namespace qof::app
