// Windows bitmap files to JPEG files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qof::html {

// Encodes the BMP image in `bmp` as a baseline JFIF colour JPEG of quality `Compression`
// (limited to 1..100, with baseline quantisation tables). False when `bmp` is no readable BMP
// image or the encoder fails.
bool BmpDataToJpeg(std::string_view bmp, std::uint8_t Compression, std::string& jpeg);

// Reads BmpFileName, encodes it and replaces JpgFileName with the JPEG data (through a temporary
// file beside it). True when the JPEG file was written; never throws.
bool BmpToJpg(const std::string& BmpFileName, const std::string& JpgFileName,
              std::uint8_t Compression = 90);

} // namespace qof::html
