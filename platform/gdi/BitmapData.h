// How much of a Windows bitmap file its pixel rows need: a truncated file (a report or a picture
// file cut short) must not reach a decoder that leaves the missing rows uninitialised.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qof::gdi {

// The bytes an uncompressed bitmap file ("BM", core or info header, 1 to 32 bits per pixel,
// plain or bit-field pixels) needs to hold all its rows; nullopt for anything else (other files,
// run-length compressed bitmaps, headers that do not say).
std::optional<std::size_t> bitmapFileSize(std::string_view bytes);

// True when `bytes` is such a bitmap with fewer bytes than its rows need.
bool isTruncatedBitmap(std::string_view bytes);

} // namespace qof::gdi
