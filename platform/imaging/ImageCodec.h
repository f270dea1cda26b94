// Picture files to pixels and pixels to PNG files, for code that must not load the GUI toolkit
// until a picture needs it. The decoder lives in a library of its own (CodecLibrary.h), loaded on
// the first call; when it is missing or broken every call fails as an unreadable picture does.
// Safe to call from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qof::imaging {

// A decoded picture: `width` x `height` pixels, rows from the top, each pixel a 0xAARRGGBB word
// (alpha not premultiplied; 0xFF wherever `hasAlpha` is false).
struct Image {
    int width = 0;
    int height = 0;
    std::string format; // the file's format as the decoder names it: "png", "jpeg", "gif", "bmp"...
    bool hasAlpha = false;
    std::vector<std::uint32_t> pixels;
};

enum class AlphaHandling {
    Drop, // every pixel opaque: colours as they are without their alpha
    Keep, // pictures with an alpha channel keep it (`hasAlpha`)
};

// Decodes the picture file `bytes`; `format` ("bmp", "png"...) reads it as that format only, an
// empty one detects the format from the bytes. nullopt when the bytes are no picture the decoder
// reads, or the decoder cannot be loaded.
std::optional<Image> decodeImage(std::string_view bytes, std::string_view format,
                                 AlphaHandling alpha);

// A PNG file of `image` (with an alpha channel when `hasAlpha`); nullopt when the pixels do not
// match the size or the decoder cannot be loaded.
std::optional<std::string> encodePng(const Image& image);

} // namespace qof::imaging
