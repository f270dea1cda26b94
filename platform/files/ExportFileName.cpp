#include "platform/files/ExportFileName.h"

#include "platform/files/HtmlFileName.h"

#include <algorithm>
#include <cctype>

namespace qof::files {

bool isWorkbookFileName(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::ranges::any_of(
        std::initializer_list<const char*>{"", ".xlsx", ".ods", ".xls", ".csv", ".pdf"},
        [&extension](const char* known) { return extension == known; });
}

std::string exportFileNameProblem(const std::filesystem::path& path) {
    if (isHtmlFileName(path) || isWorkbookFileName(path)) {
        return {};
    }
    return "the extension " + path.extension().string() +
           " is none of .html and .htm (HTML) or .xlsx, .ods, .xls, .csv and .pdf (a workbook)";
}

} // namespace qof::files
