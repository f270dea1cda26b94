// Table names and fixed texts are ASCII; clients pass UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace qof::automation {

std::u16string widenAscii(std::string_view text);

// Case-blind comparison of a client's name with a table name (ASCII letters fold). Inline: name
// lookups compare a client's name with many table names.
inline bool namesMatch(std::u16string_view clientName, std::string_view tableName) {
    if (clientName.size() != tableName.size()) {
        return false;
    }
    const auto folded = [](char16_t c) {
        return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
    };
    for (size_t i = 0; i < clientName.size(); ++i) {
        if (folded(clientName[i]) != folded(static_cast<unsigned char>(tableName[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace qof::automation
