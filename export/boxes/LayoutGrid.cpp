#include "export/boxes/LayoutGrid.h"

#include "export/boxes/Int32Wrap.h"

#include <algorithm>

namespace qof::boxes {

TBandList CollapseEdges(std::vector<TEdge>& edges, const BoxList& boxes, GridAxis axis) {
    std::sort(edges.begin(), edges.end(), [](const TEdge& a, const TEdge& b) {
        return a.Pos != b.Pos ? a.Pos < b.Pos : a.Kind < b.Kind;
    });
    TBandList bands;
    std::int32_t line = 0;
    std::int32_t prev = 0;
    for (std::size_t index = 0; index < edges.size(); ++index) {
        const TEdge& e = edges[index];
        if (e.Pos != prev) {
            ++line;
        }
        TShp& b = *boxes[static_cast<std::size_t>(e.BoxIndex)];
        std::int32_t& first = axis == GridAxis::Rows ? b.Row : b.Col;
        std::int32_t& span = axis == GridAxis::Rows ? b.RowSpan : b.ColSpan;
        if (e.Kind == EdgeKind::Start) {
            first = line;
        } else {
            span = line - first;
        }
        if (e.Pos != prev || index + 1 == edges.size()) {
            bands.push_back(wrapSub(e.Pos, prev));
            prev = e.Pos;
        }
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
