// The overlap pass behind TQorvObject::MoveOverlapsToLayers: for each box still in the list, in
// list order, the first later box still in the list whose rectangle overlaps it (positive width
// and height of the intersection) leaves the list.
#pragma once

#include "export/boxes/TShp.h"

#include <cstddef>
#include <vector>

namespace qof::boxes {

// True when the intersection of the two rectangles has positive width and height; boxes that
// only touch along an edge or a corner do not intersect.
bool rectanglesIntersect(const TShp& a, const TShp& b);

// Positions in `boxes` of the boxes the pass removes, in the order it removes them. Finds the
// overlapping pairs with a sweep line (n log n plus the pairs found); a page with more pairs than
// a few per box falls back to comparing the boxes pairwise. A list already in reading order (by
// Top, then Left) whose boxes are plainly apart is answered in one pass; `readingOrder`, when
// given, tells whether that was so.
std::vector<std::size_t> overlapPassMoves(const BoxList& boxes, bool* readingOrder = nullptr);

} // namespace qof::boxes
