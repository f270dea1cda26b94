#include "export/boxes/LayoutGrid.h"

#include "export/boxes/Int32Wrap.h"
#include "export/boxes/SortKeys.h"

#include <algorithm>

namespace qof::boxes {

TBandList CollapseEdges(const std::vector<TEdge>& edges, const BoxList& boxes, GridAxis axis) {
    // Key: position, then start edges (0) before end edges (1); the box at the bottom takes no
    // part in the order, which is free among equal edges.
    std::vector<std::uint64_t> keys;
    keys.reserve(edges.size());
    for (const TEdge& e : edges) {
        keys.push_back(positionKey(e.Pos) | std::uint64_t{static_cast<std::uint8_t>(e.Kind)} << 31 |
                       static_cast<std::uint32_t>(e.BoxIndex));
    }
    sortKeys(keys, kIndexBytes);
    // The walk reads and writes each box's first band and span in edge order; flat copies keep
    // that in cache on large pages. A span taken before its first band is set (a box of negative
    // size) is measured from the box's earlier first band, as the fields hold it.
    std::vector<std::int32_t> first(boxes.size());
    std::vector<std::int32_t> span(boxes.size());
    const auto fields = [axis](TShp& b) {
        return axis == GridAxis::Rows ? std::pair<std::int32_t&, std::int32_t&>{b.Row, b.RowSpan}
                                      : std::pair<std::int32_t&, std::int32_t&>{b.Col, b.ColSpan};
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const auto [f, s] = fields(*boxes[i]);
        first[i] = f;
        span[i] = s;
    }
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
            span[b] = line - first[b];
        } else {
            first[b] = line;
        }
        if (pos != prev || index + 1 == keys.size()) {
            bands.push_back(wrapSub(pos, prev));
            prev = pos;
        }
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        auto [f, s] = fields(*boxes[i]);
        f = first[i];
        s = span[i];
    }
    return bands;
}

void BuildGrid(const BoxList& boxes, TBandList& rows, TBandList& cols) {
    std::vector<TEdge> rowEdges;
    std::vector<TEdge> colEdges;
    rowEdges.reserve(boxes.size() * 2);
    colEdges.reserve(boxes.size() * 2);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const TShp& b = *boxes[i];
        const auto index = static_cast<std::int32_t>(i);
        colEdges.push_back({b.Left, EdgeKind::Start, index});
        colEdges.push_back({b.Right, EdgeKind::End, index});
        rowEdges.push_back({b.Top, EdgeKind::Start, index});
        rowEdges.push_back({b.Bottom, EdgeKind::End, index});
    }
    rows = CollapseEdges(rowEdges, boxes, GridAxis::Rows);
    cols = CollapseEdges(colEdges, boxes, GridAxis::Columns);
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
