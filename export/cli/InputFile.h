// Reading qorvexport's page description: a regular file, a pipe, or standard input for "-".
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace qof::exportcli {

// The largest page description read, in bytes (256 MiB); a longer input is refused.
inline constexpr std::size_t kMaxInputBytes = std::size_t{256} << 20;
// The spare capacity, in bytes, that readInput leaves past the end of the text it returns, so that
// a parser reading in blocks of this size can run over the end without a copy of the text.
inline constexpr std::size_t kInputPadding = 64;

class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole of `path` ("-" for standard input). Refuses directories and devices, and stops
// reading past `limit` bytes; the message of the InputError names the reason. The text has
// kInputPadding bytes of capacity to spare.
std::string readInput(const std::string& path, std::size_t limit = kMaxInputBytes);

} // namespace qof::exportcli
