// Writing a program's output file (OUT). An OUT that exists and is no regular file (a device
// node, a FIFO, the terminal or pipe behind /dev/stdout) is written into, as shell redirection
// and cp do: it is never replaced. A regular file, a new name, and a regular file reached
// through a symbolic link are replaced atomically (see replaceFile), so readers never see part
// of the new contents.
#pragma once

#include "platform/files/ReplaceFile.h"

#include <string>
#include <string_view>

namespace qof::files {

// True when `path` exists and is written into rather than replaced.
bool isWrittenInto(const std::string& path);

// Where `path` is replaced: itself, or the regular file a symbolic link at `path` leads to.
// Files to be renamed over the output belong in this path's folder.
std::string replacedPath(const std::string& path);

// Writes `contents` to OUT. On failure `error` (when given) says why; a replaced OUT is then
// unchanged.
bool writeOutput(const std::string& path, std::string_view contents, std::string* error = nullptr);
// The same with the contents made piece by piece, as replaceFileWith takes them.
bool writeOutputWith(const std::string& path,
                     const std::function<bool(const ContentsWriter&)>& produce,
                     std::string* error = nullptr);

// Makes the complete file `from` (written by another writer) the output: renamed over a
// replaced OUT (so `from` must be in the folder of replacedPath(path)), or copied into any
// other OUT and then removed.
bool moveOutput(const std::string& from, const std::string& path, std::string* error = nullptr);

} // namespace qof::files
