// Which outputs the programs write as HTML rather than hand to the spreadsheet host.
#pragma once

#include <filesystem>

namespace qof::files {

// True for names ending in .html or .htm, in any letter case.
bool isHtmlFileName(const std::filesystem::path& path);

} // namespace qof::files
