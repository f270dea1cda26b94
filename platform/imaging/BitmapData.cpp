#include "platform/imaging/BitmapData.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace qof::imaging {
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

namespace {

// Where the run stream of a run-length compressed bitmap stops within its bytes.
struct RunLengthWalk {
    bool complete = false;
    std::size_t end = 0;  // just past the last whole step
    std::int64_t x = 0;   // pixel position reached in the current row
    std::int64_t row = 0; // rows ended so far, from the bottom
    std::int64_t width = 0;
    std::int64_t height = 0;
};

std::optional<RunLengthWalk> walkRunLength(std::string_view bytes) {
    if (bytes.size() < 54 || bytes.substr(0, 2) != "BM" || le(bytes, 14, 4) < 40) {
        return std::nullopt;
    }
    RunLengthWalk w;
    w.width = static_cast<std::int32_t>(le(bytes, 18, 4));
    w.height = static_cast<std::int32_t>(le(bytes, 22, 4));
    const std::uint32_t bits = le(bytes, 28, 2);
    const std::uint32_t compression = le(bytes, 30, 4);
    if (!((compression == 1 && bits == 8) || (compression == 2 && bits == 4)) || w.width <= 0 ||
        w.height <= 0) {
        return std::nullopt;
    }
    const std::size_t size = bytes.size();
    std::size_t at = le(bytes, 10, 4);
    w.end = at;
    // Each step takes at least two bytes, so the walk ends within size / 2 steps.
    while (at <= size && size - at >= 2) {
        const auto count = static_cast<unsigned char>(bytes[at]);
        const auto code = static_cast<unsigned char>(bytes[at + 1]);
        std::size_t step = 2;
        if (count != 0) { // an encoded run: `count` pixels of the colour(s) in `code`
            w.x += count;
        } else if (code == 0) { // end of line
            w.x = 0;
            ++w.row;
        } else if (code == 1) { // end of bitmap
            w.complete = true;
            w.end = at + 2;
            return w;
        } else if (code == 2) { // delta: right and up
            if (size - at < 4) {
                return w;
            }
            w.x += static_cast<unsigned char>(bytes[at + 2]);
            w.row += static_cast<unsigned char>(bytes[at + 3]);
            step = 4;
        } else { // absolute run of `code` pixels, padded to 16 bits
            const std::size_t length = bits == 8 ? code : (code + 1u) / 2;
            step += (length + 1) / 2 * 2;
            if (size - at < step) {
                return w;
            }
            w.x += code;
        }
        at += step;
        w.end = at;
        if (w.row >= w.height) {
            w.complete = true;
            return w;
        }
    }
    return w;
}

} // namespace

std::optional<bool> isCompleteRunLengthBitmap(std::string_view bytes) {
    const std::optional<RunLengthWalk> walk = walkRunLength(bytes);
    return walk ? std::optional<bool>(walk->complete) : std::nullopt;
}

std::string completedRunLengthBitmap(std::string_view bytes, std::size_t limit) {
    const std::optional<RunLengthWalk> w = walkRunLength(bytes);
    if (!w || w->end > bytes.size()) { // no runs, nor all of the palette
        return {};
    }
    // Runs of at most 255 pixels of colour 0 for each row, and the end of each row.
    const auto perRow = static_cast<std::uint64_t>((w->width + 254) / 255 * 2 + 2);
    const auto rows = static_cast<std::uint64_t>(w->height - w->row);
    if (w->end > limit || rows > (limit - w->end) / perRow) {
        return {};
    }
    std::string out(bytes.substr(0, w->end));
    std::int64_t x = w->x;
    for (std::int64_t row = w->row; row < w->height && !w->complete; ++row, x = 0) {
        for (; x < w->width; x += 255) {
            out += static_cast<char>(std::min<std::int64_t>(w->width - x, 255));
            out += '\0';
        }
        out.append(2, '\0');
    }
    out.append("\0\1", 2);
    return out;
}

bool isTruncatedBitmap(std::string_view bytes) {
    const std::optional<std::size_t> needed = bitmapFileSize(bytes);
    if (needed) {
        return *needed > bytes.size();
    }
    const std::optional<bool> complete = isCompleteRunLengthBitmap(bytes);
    return complete && !*complete;
}

} // namespace qof::imaging
