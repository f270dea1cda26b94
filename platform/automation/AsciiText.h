// Table names and fixed texts are ASCII; clients pass UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace qof::automation {

std::u16string widenAscii(std::string_view text);
// Case-blind comparison of a client's name with a table name (ASCII letters fold).
bool namesMatch(std::u16string_view clientName, std::string_view tableName);

} // namespace qof::automation
