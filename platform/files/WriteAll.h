// Writing a whole buffer to a file descriptor.
#pragma once

#include <string_view>

namespace qof::files {

// Writes all of `contents` to `fd`, going on after interruptions and short writes; false (with
// errno set) when a write fails.
bool writeAll(int fd, std::string_view contents);

} // namespace qof::files
