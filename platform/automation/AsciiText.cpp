#include "platform/automation/AsciiText.h"

namespace qof::automation {
namespace {

char16_t folded(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

std::u16string widenAscii(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (char c : text) {
        wide.push_back(static_cast<unsigned char>(c));
    }
    return wide;
}

bool namesMatch(std::u16string_view clientName, std::string_view tableName) {
    if (clientName.size() != tableName.size()) {
        return false;
    }
    for (size_t i = 0; i < clientName.size(); ++i) {
        if (folded(clientName[i]) != folded(static_cast<unsigned char>(tableName[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace qof::automation
