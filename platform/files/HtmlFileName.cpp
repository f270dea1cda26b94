#include "platform/files/HtmlFileName.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace qof::files {

bool isHtmlFileName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".html" || extension == ".htm";
}

} // namespace qof::files
