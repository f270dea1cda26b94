// Any bytes through the PNG reader: a crash, a leak, or pixels that do not fill the size it
// reports is a finding. The limit is Qt's picture limit, as the codec library uses it.
#include "platform/imaging/PngDecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    qof::imaging::PngPixels pixels;
    if (qof::imaging::decodePng(bytes, std::size_t{256} << 20, pixels) &&
        pixels.pixels.size() !=
            static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height)) {
        std::abort();
    }
    return 0;
}
