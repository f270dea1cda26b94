// The layout grid: every distinct box edge starts a new band; each box covers a block of whole
// bands. Band 0 always starts at the page origin. All sizes are pixels.
#pragma once

#include "export/boxes/BoxGeometry.h"
#include "export/boxes/TShp.h"

#include <cstdint>
#include <vector>

namespace qof::boxes {

enum class EdgeKind : std::uint8_t { Start = 0, End = 1 };
enum class GridAxis { Rows, Columns };

struct TEdge {
    std::int32_t Pos = 0; // edge position; after collapsing, the size of the band it ends
    EdgeKind Kind = EdgeKind::Start;
    std::int32_t BoxIndex = 0; // position of the box in the list the edges came from
};

// Entry k is the size of band k (row k or column k).
using TBandList = std::vector<std::int32_t>;

// Walks the edges of one axis (in any order) by Pos, start edges before end edges, into bands,
// setting the boxes' Row and RowSpan (or Col and ColSpan). Edges at the position of the previous
// band's end make no band, except the last edge of the walk, which then gives a band of size 0.
// BoxIndex is a position in `boxes`.
TBandList CollapseEdges(const std::vector<TEdge>& edges, const BoxList& boxes, GridAxis axis);

// Collects the edges of `boxes` and collapses them into row and column bands. With covers, entry
// i of each is what boxes[i] got as its Row and RowSpan (Col and ColSpan), so that callers on
// large pages need not read the boxes again.
void BuildGrid(const BoxList& boxes, TBandList& rows, TBandList& cols,
               std::vector<BandCover>* rowCovers = nullptr,
               std::vector<BandCover>* colCovers = nullptr);
// The same on the boxes' copies: the covers of `geometry` (the fields before) become the fields
// after; the boxes are neither read nor written.
void BuildGrid(BoxGeometry& geometry, TBandList& rows, TBandList& cols);

// Sum of the bands first..last inclusive (wrapping like 32-bit integers); 0 when last < first.
std::int32_t SumBands(const TBandList& bands, std::int32_t first, std::int32_t last);

} // namespace qof::boxes
