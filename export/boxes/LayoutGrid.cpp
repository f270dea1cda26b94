#include "export/boxes/LayoutGrid.h"

#include "export/boxes/FewPositions.h"
#include "export/boxes/Int32Wrap.h"
#include "export/boxes/SortKeys.h"

#include <algorithm>
#include <utility>

namespace qof::boxes {
namespace {

// Key: position, then start edges (0) before end edges (1); the box at the bottom takes no part
// in the order, which is free among equal edges.
std::uint64_t edgeKey(std::int32_t pos, EdgeKind kind, std::size_t box) {
    return positionKey(pos) | std::uint64_t{static_cast<std::uint8_t>(kind)} << 31 |
           static_cast<std::uint32_t>(box);
}

using Cover = BandCover;

// The walk of CollapseEdges over sorted keys, on flat copies of the boxes' first band and span
// (one axis, side by side: the walk reaches each box once per edge, in edge order), so that large
// pages are walked in cache. A span taken before its first band is set
// (a box of negative size) is measured from the box's earlier first band, as the copies hold it.
TBandList walk(const std::vector<std::uint64_t>& keys, std::vector<Cover>& cover) {
    TBandList bands;
    std::int32_t line = 0;
    std::int32_t prev = 0;
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const std::int32_t pos = keyPosition(keys[index]);
        if (pos != prev) {
            ++line;
        }
        const std::size_t b = keys[index] & 0x7FFFFFFFu;
        if (keys[index] & 0x80000000u) {
            cover[b].span = line - cover[b].first;
        } else {
            cover[b].first = line;
        }
        if (pos != prev || index + 1 == keys.size()) {
            bands.push_back(wrapSub(pos, prev));
            prev = pos;
        }
    }
    return bands;
}

TBandList collapse(std::vector<std::uint64_t>& keys, std::vector<Cover>& cover) {
    sortKeys(keys, kIndexBytes);
    return walk(keys, cover);
}

// The same for keys laid out as all start edges, then all end edges. A page in reading order has
// its top edges sorted and often its bottom edges too; two sorted halves are merged in one pass.
// Equal keys keep their order either way, start edges before end edges.
TBandList collapseHalves(std::vector<std::uint64_t>& keys, std::vector<Cover>& cover) {
    constexpr std::uint64_t kMask = ~std::uint64_t{0} << (8 * kIndexBytes);
    const auto before = [](std::uint64_t a, std::uint64_t b) { return (a & kMask) < (b & kMask); };
    const auto middle = keys.begin() + static_cast<std::ptrdiff_t>(keys.size() / 2);
    if (!std::is_sorted(keys.begin(), middle, before) ||
        !std::is_sorted(middle, keys.end(), before)) {
        return collapse(keys, cover);
    }
    std::vector<std::uint64_t> merged(keys.size());
    std::merge(keys.begin(), middle, middle, keys.end(), merged.begin(), before);
    return walk(merged, cover);
}

} // namespace

TBandList CollapseEdges(const std::vector<TEdge>& edges, const BoxList& boxes, GridAxis axis) {
    std::vector<std::uint64_t> keys;
    keys.reserve(edges.size());
    for (const TEdge& e : edges) {
        keys.push_back(edgeKey(e.Pos, e.Kind, static_cast<std::size_t>(e.BoxIndex)));
    }
    const auto fields = [axis](TShp& b) {
        return axis == GridAxis::Rows ? std::pair<std::int32_t&, std::int32_t&>{b.Row, b.RowSpan}
                                      : std::pair<std::int32_t&, std::int32_t&>{b.Col, b.ColSpan};
    };
    std::vector<Cover> cover(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto [f, s] = fields(*boxes[i]);
        cover[i] = {f, s};
    }
    TBandList bands = collapse(keys, cover);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto [f, s] = fields(*boxes[i]);
        f = cover[i].first;
        s = cover[i].span;
    }
    return bands;
}

// The boxes are read in one pass and written in one: on a large page each box is a cache miss.
void BuildGrid(const BoxList& boxes, TBandList& rows, TBandList& cols,
               std::vector<BandCover>* rowCovers, std::vector<BandCover>* colCovers) {
    BoxGeometry geometry = readGeometry(boxes);
    BuildGrid(geometry, rows, cols);
    {
        const GridFieldWriter fields(boxes, geometry); // writes every box's fields as it goes
    }
    if (rowCovers != nullptr) {
        *rowCovers = std::move(geometry.rowCovers);
    }
    if (colCovers != nullptr) {
        *colCovers = std::move(geometry.colCovers);
    }
}

// Report pages put their edges on few positions (columns above all): those axes are walked from
// a table of the positions; the others sort their edge keys.
void BuildGrid(BoxGeometry& geometry, TBandList& rows, TBandList& cols) {
    constexpr std::size_t kFewPositions = 8192;
    const std::vector<BoxRect>& rects = geometry.rects;
    const std::size_t n = rects.size();
    const FewPositionsWalked walked =
        collapseFewPositions(rects, geometry, rows, cols, kFewPositions);
    if (!walked.rows) {
        std::vector<std::uint64_t> keys(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            keys[i] = edgeKey(rects[i].Top, EdgeKind::Start, i);
            keys[n + i] = edgeKey(rects[i].Bottom, EdgeKind::End, i);
        }
        rows = collapseHalves(keys, geometry.rowCovers);
    }
    if (!walked.cols) {
        std::vector<std::uint64_t> keys(2 * n);
        for (std::size_t i = 0; i < n; ++i) {
            keys[2 * i] = edgeKey(rects[i].Left, EdgeKind::Start, i);
            keys[2 * i + 1] = edgeKey(rects[i].Right, EdgeKind::End, i);
        }
        cols = collapse(keys, geometry.colCovers);
    }
}

std::int32_t SumBands(const TBandList& bands, std::int32_t first, std::int32_t last) {
    std::int32_t sum = 0;
    const auto count = static_cast<std::int64_t>(bands.size());
    for (std::int64_t k = std::max<std::int64_t>(first, 0); k <= last && k < count; ++k) {
        sum = wrapAdd(sum, bands[static_cast<std::size_t>(k)]);
    }
    return sum;
}

} // namespace qof::boxes
