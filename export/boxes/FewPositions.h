// The grid walk for pages whose edges take few distinct positions on an axis (the columns of a
// report above all): each edge's band comes from a small table of the positions instead of a sort
// of all edges. Gives what the sorted walk of CollapseEdges gives.
#pragma once

#include "export/boxes/BoxGeometry.h"
#include "export/boxes/LayoutGrid.h"

#include <cstddef>
#include <vector>

namespace qof::boxes {

// Which axes collapseFewPositions walked.
struct FewPositionsWalked {
    bool rows;
    bool cols;
};

// For each axis whose edges take at most `maxPositions` distinct positions: sets the covers of
// `geometry` (holding the fields before) from the edges of `rects` and the bands in `rows` or
// `cols`. An axis with more positions is left as it was.
FewPositionsWalked collapseFewPositions(const std::vector<BoxRect>& rects, BoxGeometry& geometry,
                                        TBandList& rows, TBandList& cols, std::size_t maxPositions);

} // namespace qof::boxes
