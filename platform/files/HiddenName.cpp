#include "platform/files/HiddenName.h"

namespace qof::files {

std::string hiddenName(std::string_view name, std::string_view suffix) {
    const std::size_t room =
        kMaxNameBytes > suffix.size() + 1 ? kMaxNameBytes - suffix.size() - 1 : 0;
    if (name.size() > room) {
        std::size_t cut = room;
        // Back up over continuation bytes, so that no character is cut in two.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        name = name.substr(0, cut);
    }
    std::string result = ".";
    result += name;
    result += suffix;
    return result;
}

} // namespace qof::files
