// The grid walk of one axis for pages whose edges take few distinct positions (the columns of a
// report above all): each edge's band comes from a small table of the positions instead of a
// sort of all edges. Gives what the sorted walk of CollapseEdges gives.
#pragma once

#include "export/boxes/BoxGeometry.h"
#include "export/boxes/LayoutGrid.h"

#include <cstddef>
#include <vector>

namespace qof::boxes {

// Sets cover[i] (holding the fields before) from the edges of rects[i] on `axis` and returns
// true with the bands in `bands`; false, with nothing changed, when the edges take more than
// `maxPositions` distinct positions.
bool collapseFewPositions(const std::vector<BoxRect>& rects, GridAxis axis,
                          std::vector<BandCover>& cover, TBandList& bands,
                          std::size_t maxPositions);

} // namespace qof::boxes
