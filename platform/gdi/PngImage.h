// A page picture as PNG file bytes, encoded for speed: a page is mostly white paper (or, for an
// export's drawing, transparent), so rows stored unfiltered and zlib's fastest level already give
// a small file (tens of KB for an A4 page at 96 dpi) in a fraction of the time the usual
// adaptive filters take.
#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace qof::gdi {

// `image` as an 8-bit RGB PNG, or RGBA when it has an alpha channel (other formats are converted
// to QImage::Format_RGB32 or Format_ARGB32 first). Empty for a null image, or when zlib fails
// (out of memory).
std::optional<std::string> encodePng(const QImage& image);

} // namespace qof::gdi
