// A field's value written as text with the field's Formato.
#pragma once

#include "platform/database/Value.h"

#include <string>
#include <string_view>

namespace qof::report {

// UTF-8 text of `value`: Null gives "" whatever the format. Formats: "" the value as it is;
// ">" upper case; "<" lower case (accented letters too); a pattern holding 0 or # formats a
// number (or a text that is wholly a number) with it: characters before the first and after
// the last of "0#.," are copied, 0 is a digit always written, # one written only when needed,
// "." the decimal point, a "," among the integer digits groups them by thousands. The point
// and the comma are written as such, whatever the locale; the last decimal is rounded to
// nearest, halves to even. A value that is no number, and any other format, is written as it is.
std::string formatValue(const database::Value& value, std::string_view formato);

} // namespace qof::report
