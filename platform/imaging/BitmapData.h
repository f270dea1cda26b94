// How much of a Windows bitmap file its pixel rows need: a truncated file (a report or a picture
// file cut short) must not reach a decoder that leaves the missing rows uninitialised.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qof::imaging {

// The bytes an uncompressed bitmap file ("BM", core or info header, 1 to 32 bits per pixel,
// plain or bit-field pixels) needs to hold all its rows; nullopt for anything else (other files,
// run-length compressed bitmaps, headers that do not say).
std::optional<std::size_t> bitmapFileSize(std::string_view bytes);

// For a run-length compressed bitmap file (8 bits per pixel with compression 1, 4 bits with
// compression 2, bottom-up rows): whether its run stream reaches the end-of-bitmap code, or ends
// its last row, within `bytes`. Every step is checked against the bytes present. nullopt for
// anything else.
std::optional<bool> isCompleteRunLengthBitmap(std::string_view bytes);

// A run-length compressed bitmap cut short, made complete: the steps that are whole, then runs of
// colour 0 over the rest of the picture and the end-of-bitmap code. Empty when `bytes` is no
// such bitmap or the result would exceed `limit` bytes.
std::string completedRunLengthBitmap(std::string_view bytes, std::size_t limit);

// True when `bytes` is an uncompressed bitmap with fewer bytes than its rows need, or a
// run-length compressed one whose runs are cut short.
bool isTruncatedBitmap(std::string_view bytes);

} // namespace qof::imaging
