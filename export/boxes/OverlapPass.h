// The overlap pass behind TQorvObject::MoveOverlapsToLayers: for each box still in the list, in
// list order, every later box still in the list whose rectangle overlaps it (positive width and
// height of the intersection) leaves the list. Afterwards no two boxes left overlap, so the grid
// never gives two boxes cells in common.
#pragma once

#include "export/boxes/BoxGeometry.h"
#include "export/boxes/TShp.h"

#include <cstddef>
#include <vector>

namespace qof::boxes {

// True when the intersection of the two rectangles has positive width and height; boxes that
// only touch along an edge or a corner do not intersect.
bool rectanglesIntersect(const TShp& a, const TShp& b);

// Positions in `boxes` of the boxes the pass removes, in the order it removes them. Finds the
// overlapping pairs with a sweep line (n log n plus the pairs found); a page with more pairs than
// a few per box looks up each box's later partners in a tree of the boxes instead. A list
// already in reading order (by Top, then Left) whose boxes are plainly apart is answered in one
// pass; `readingOrder`, when given, tells whether that was so. The boxes one box removes come
// in list order.
std::vector<std::size_t> overlapPassMoves(const BoxList& boxes, bool* readingOrder = nullptr);
// The same on the boxes' rectangles (entry i for boxes[i]).
std::vector<std::size_t> overlapPassMoves(const std::vector<BoxRect>& rects,
                                          bool* readingOrder = nullptr);

// True when the list is in reading order (by Top, then Left, every box) and its boxes are plainly
// apart: each run of boxes with one Top starts at or below the Bottom of every box before the
// run, and within the run each box starts at or right of the Right of those before it. Boxes
// without area overlap nothing and take part in the order only. A false answer says nothing of
// overlaps.
bool inReadingOrderAndApart(const std::vector<BoxRect>& rects);

} // namespace qof::boxes
