#include "export/html/HtmlColor.h"

#include "platform/colors/SystemColors.h"

#include <cstdio>

namespace qof::html {

std::string ColorToHtml(std::int32_t colour) {
    const std::int32_t value = colors::resolveColor(colour);
    char hex[16];
    std::snprintf(hex, sizeof hex, "%06X", static_cast<unsigned>(value));
    return std::string{'#', hex[4], hex[5], hex[2], hex[3], hex[0], hex[1]};
}

} // namespace qof::html
