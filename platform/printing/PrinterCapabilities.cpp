#include "platform/printing/PrinterCapabilities.h"

namespace qof::printing {

std::string packNames(const std::vector<std::string>& names, int width) {
    if (width <= 0) {
        return {};
    }
    const auto w = static_cast<std::size_t>(width);
    std::string buffer(names.size() * w, '\0');
    for (std::size_t i = 0; i < names.size(); ++i) {
        buffer.replace(i * w, std::min(names[i].size(), w), names[i], 0, w);
    }
    return buffer;
}

} // namespace qof::printing
