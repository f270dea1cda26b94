#include "platform/gdi/DeviceCall.h"

#include "platform/text/Windows1252.h"

namespace qof::gdi {

std::ostream& operator<<(std::ostream& out, const DeviceCall& call) {
    out << call.name << '(';
    const char* separator = "";
    for (const double arg : call.args) {
        out << separator << arg;
        separator = ", ";
    }
    if (!call.text.empty()) {
        out << separator << '"' << text::utf16ToUtf8(call.text) << '"';
    }
    return out << ')';
}

} // namespace qof::gdi
