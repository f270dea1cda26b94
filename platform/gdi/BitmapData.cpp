#include "platform/gdi/BitmapData.h"

#include <cstdint>
#include <cstdlib>

namespace qof::gdi {
namespace {

std::uint32_t le(std::string_view b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = v << 8 | static_cast<unsigned char>(b[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

} // namespace

std::optional<std::size_t> bitmapFileSize(std::string_view bytes) {
    if (bytes.size() < 26 || bytes.substr(0, 2) != "BM") {
        return std::nullopt;
    }
    const std::uint32_t offset = le(bytes, 10, 4);
    const std::uint32_t headerSize = le(bytes, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) { // core header: 16-bit sizes, no compression
        width = le(bytes, 18, 2);
        height = le(bytes, 20, 2);
        bits = le(bytes, 24, 2);
    } else if (headerSize >= 40 && bytes.size() >= 34) {
        width = static_cast<std::int32_t>(le(bytes, 18, 4));
        height = static_cast<std::int32_t>(le(bytes, 22, 4));
        bits = le(bytes, 28, 2);
        compression = le(bytes, 30, 4);
    } else {
        return std::nullopt;
    }
    const bool plain = compression == 0 || compression == 3; // RGB, bit fields
    if (!plain || width <= 0 || height == 0 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)) {
        return std::nullopt;
    }
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const auto rows = static_cast<std::uint64_t>(std::llabs(height));
    if (stride > (SIZE_MAX - offset) / rows) {
        return SIZE_MAX;
    }
    return offset + stride * rows;
}

bool isTruncatedBitmap(std::string_view bytes) {
    const std::optional<std::size_t> needed = bitmapFileSize(bytes);
    return needed && *needed > bytes.size();
}

} // namespace qof::gdi
