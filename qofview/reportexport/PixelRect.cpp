#include "qofview/reportexport/PixelRect.h"

#include <algorithm>

namespace qof::reportexport {

namespace {

// Beyond this many pieces (cells of the grid of the edges) the cut is not worked out.
constexpr std::size_t kMaxPieces = 65'536;

} // namespace

std::optional<std::vector<PixelRect>> subtractRects(const PixelRect& area,
                                                    const std::vector<PixelRect>& holes) {
    std::vector<std::int64_t> xs{area.left, area.right};
    std::vector<std::int64_t> ys{area.top, area.bottom};
    std::vector<PixelRect> inside;
    for (const PixelRect& h : holes) {
        if (!h.intersects(area)) {
            continue;
        }
        const PixelRect c{std::max(h.left, area.left), std::max(h.top, area.top),
                          std::min(h.right, area.right), std::min(h.bottom, area.bottom)};
        inside.push_back(c);
        xs.push_back(c.left);
        xs.push_back(c.right);
        ys.push_back(c.top);
        ys.push_back(c.bottom);
    }
    if (area.isEmpty()) {
        return std::vector<PixelRect>{};
    }
    const auto unique = [](std::vector<std::int64_t>& v) {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    };
    unique(xs);
    unique(ys);
    const std::size_t nx = xs.size() - 1, ny = ys.size() - 1;
    if (nx * ny > kMaxPieces) {
        return std::nullopt;
    }
    const auto at = [](const std::vector<std::int64_t>& v, std::int64_t value) {
        return static_cast<std::size_t>(std::lower_bound(v.begin(), v.end(), value) - v.begin());
    };
    std::vector<char> taken(nx * ny, 0);
    std::size_t work = 0;
    for (const PixelRect& c : inside) {
        const std::size_t x0 = at(xs, c.left), x1 = at(xs, c.right);
        const std::size_t y0 = at(ys, c.top), y1 = at(ys, c.bottom);
        work += (x1 - x0) * (y1 - y0);
        if (work > 16 * kMaxPieces) {
            return std::nullopt;
        }
        for (std::size_t y = y0; y < y1; ++y) {
            std::fill(taken.begin() + std::ptrdiff_t(y * nx + x0),
                      taken.begin() + std::ptrdiff_t(y * nx + x1), char(1));
        }
    }
    // Runs of free cells along each row, grown downwards while the next row has the same run.
    std::vector<PixelRect> pieces;
    std::vector<PixelRect> open;
    for (std::size_t y = 0; y < ny; ++y) {
        std::vector<PixelRect> runs;
        for (std::size_t x = 0; x < nx;) {
            if (taken[y * nx + x]) {
                ++x;
                continue;
            }
            std::size_t end = x;
            while (end < nx && !taken[y * nx + end]) {
                ++end;
            }
            runs.push_back({xs[x], ys[y], xs[end], ys[y + 1]});
            x = end;
        }
        std::vector<PixelRect> next;
        for (PixelRect run : runs) {
            const auto same = std::find_if(open.begin(), open.end(), [&](const PixelRect& o) {
                return o.left == run.left && o.right == run.right && o.bottom == run.top;
            });
            if (same != open.end()) {
                run.top = same->top;
                same->right = same->left; // taken over
            }
            next.push_back(run);
        }
        for (const PixelRect& o : open) {
            if (o.right != o.left) {
                pieces.push_back(o);
            }
        }
        open = std::move(next);
    }
    pieces.insert(pieces.end(), open.begin(), open.end());
    return pieces;
}

} // namespace qof::reportexport
