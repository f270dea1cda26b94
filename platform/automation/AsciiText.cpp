#include "platform/automation/AsciiText.h"

namespace qof::automation {

std::u16string widenAscii(std::string_view text) {
    std::u16string wide;
    wide.reserve(text.size());
    for (char c : text) {
        wide.push_back(static_cast<unsigned char>(c));
    }
    return wide;
}

} // namespace qof::automation
