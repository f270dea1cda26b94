// PNG pictures decoded with libpng under error and warning handlers of our own: libpng's default
// error handler, which Qt's reader leaves in place, prints "libpng error: ..." on the process's
// standard error for every damaged file, so that a refusal is no longer one line.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace qof::imaging {

struct PngPixels {
    int width = 0;
    int height = 0;
    // Whether the file gives transparency (an alpha channel, or a transparent colour).
    bool hasAlpha = false;
    // 0xAARRGGBB words, not premultiplied, row after row; alpha 0xFF where the file has none.
    std::vector<std::uint32_t> pixels;
};

bool isPng(std::string_view bytes);

// False for a damaged or truncated file, and for one of more than `maximumBytes` of pixels.
bool decodePng(std::string_view bytes, std::size_t maximumBytes, PngPixels& out);

} // namespace qof::imaging
