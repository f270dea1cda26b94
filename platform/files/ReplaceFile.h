// Replacing a file so that readers see either the old contents or the new, never a part.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qof::files {

// Writes `contents` to a new temporary file in the directory of `path`, flushes it to disk and
// renames it over `path`. The temporary file has no name until it is complete (O_TMPFILE, where
// the file system has it), so a process killed while writing leaves nothing behind. A new file gets
// the usual permissions (0666 less the umask), a replaced one keeps its own. After a stop signal
// (see StopSignals) nothing is renamed into place. On failure nothing changes at `path` and `error`
// (when given) says why.
bool replaceFile(const std::string& path, std::string_view contents, std::string* error = nullptr);

// Writes one piece of the contents; false when it could not.
using ContentsWriter = std::function<bool(std::string_view)>;
// The same, with contents too large to hold made piece by piece: `produce` hands each piece in
// order to the writer it is given and returns false to give up (or when a write failed).
bool replaceFileWith(const std::string& path,
                     const std::function<bool(const ContentsWriter&)>& produce,
                     std::string* error = nullptr);

} // namespace qof::files
