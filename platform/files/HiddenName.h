// Hidden names beside a file, for the temporary files and folders that become it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qof::files {

// The longest name a folder entry may have, in bytes.
constexpr std::size_t kMaxNameBytes = 255;

// "." + `name` + `suffix`, with `name` cut short (at a UTF-8 character boundary) as far as the
// whole must fit in kMaxNameBytes, so that a file of any valid name has a hidden one beside it.
std::string hiddenName(std::string_view name, std::string_view suffix);

} // namespace qof::files
