// Rectangles of pixels on an exported page, and one cut out of another.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace qof::reportexport {

// Right and bottom exclusive.
struct PixelRect {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
    std::int64_t width() const { return right - left; }
    std::int64_t height() const { return bottom - top; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool intersects(const PixelRect& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool operator==(const PixelRect&) const = default;
};

// `area` less `holes`, as rectangles whose edges are edges of the area or of the holes; none
// when that would take more than a few tens of thousands of pieces to work out.
std::optional<std::vector<PixelRect>> subtractRects(const PixelRect& area,
                                                    const std::vector<PixelRect>& holes);

} // namespace qof::reportexport
