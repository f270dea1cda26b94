// A fresh file name beside a file that another program will write (for example a spreadsheet
// host saving a workbook), to be renamed over the file once complete.
#pragma once

#include <filesystem>

namespace qof::files {

// ".NAME.XXXXXX.EXT" in the folder of `path`, ending in the extension of `path` (which may choose
// the writer's format). The name is reserved by creating the file and removing it again, so the
// writer makes it with the usual permissions. Throws std::filesystem::filesystem_error when no
// file can be made there.
std::filesystem::path temporaryNameBeside(const std::filesystem::path& path);

} // namespace qof::files
