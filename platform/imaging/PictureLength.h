// Where a PNG or JPEG file's own bytes end: a file may carry anything after them (a picture
// followed by a gigabyte of zeros decodes as the picture), and what is kept of it is only the
// picture.
#pragma once

#include <cstddef>
#include <string_view>

namespace qof::imaging {

// The length of the PNG (up to its IEND chunk) or JPEG (up to its end-of-image marker) at the
// start of `bytes`; bytes.size() when they are neither or end before the picture does. Reads
// each byte at most once.
std::size_t pictureLength(std::string_view bytes);

} // namespace qof::imaging
