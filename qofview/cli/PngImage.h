// A page picture as PNG file bytes, encoded for speed: a page is mostly white paper, so rows
// stored unfiltered and zlib's fastest level already give a small file (tens of KB for an A4
// page at 96 dpi) in a fraction of the time the usual adaptive filters take.
#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace qof::cli {

// `image` in QImage::Format_RGB32 (any other format is converted first) as an 8-bit RGB PNG.
// Empty when libpng fails (out of memory).
std::optional<std::string> encodePng(const QImage& image);

} // namespace qof::cli
