#include "export/boxes/OverlapPass.h"

#include "export/boxes/SortKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qof::boxes {
namespace {

// Only boxes with positive width and height overlap anything.
bool hasArea(const BoxRect& r) {
    return r.Left < r.Right && r.Top < r.Bottom;
}

// Maximum over slots, with a search for every slot of a prefix whose value is above a floor.
// Cost per search: log n per slot reported, so sparse overlaps stay cheap.
class MaxTree {
public:
    static constexpr std::int64_t kEmpty = std::numeric_limits<std::int64_t>::min();

    explicit MaxTree(std::size_t slots) {
        while (m_size < slots) {
            m_size *= 2;
        }
        m_node.assign(2 * m_size, kEmpty);
    }

    void set(std::size_t slot, std::int64_t value) {
        std::size_t i = slot + m_size;
        m_node[i] = value;
        for (i /= 2; i > 0; i /= 2) {
            m_node[i] = std::max(m_node[2 * i], m_node[2 * i + 1]);
        }
    }

    // Calls visit(slot) for each slot below `end` whose value is above `floor`, in slot order,
    // while visit returns true. Returns false when visit stopped the search.
    template <typename Visit> bool forEachAbove(std::size_t end, std::int64_t floor, Visit visit) {
        return descend(1, 0, m_size, end, floor, visit);
    }

private:
    template <typename Visit>
    bool descend(std::size_t node, std::size_t lo, std::size_t hi, std::size_t end,
                 std::int64_t floor, Visit& visit) {
        if (lo >= end || m_node[node] <= floor) {
            return true;
        }
        if (hi - lo == 1) {
            return visit(lo);
        }
        const std::size_t mid = (lo + hi) / 2;
        return descend(2 * node, lo, mid, end, floor, visit) &&
               descend(2 * node + 1, mid, hi, end, floor, visit);
    }

    std::size_t m_size = 1;
    std::vector<std::int64_t> m_node;
};

// Every overlapping pair, each in both orders (box, other); false when there are more than
// `budget` pairs.
bool findOverlappingPairs(const std::vector<BoxRect>& rects, std::size_t budget,
                          std::vector<std::uint64_t>& pairs) {
    std::vector<std::uint64_t> byTop;  // the tree's slots: Top, then box
    std::vector<std::uint64_t> events; // x, then end (0) before start (1); box at the bottom
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const BoxRect& b = rects[i];
        if (hasArea(b)) {
            byTop.push_back(positionKey(b.Top) | i);
            events.push_back(positionKey(b.Left) | 1u << 31 | i);
            events.push_back(positionKey(b.Right) | i);
        }
    }
    sortKeys(byTop, kIndexBytes);
    sortKeys(events, kIndexBytes);
    std::vector<std::int32_t> tops(byTop.size());
    std::vector<std::uint32_t> slotOf(rects.size());
    for (std::size_t s = 0; s < byTop.size(); ++s) {
        tops[s] = keyPosition(byTop[s]);
        slotOf[byTop[s] & 0x7FFFFFFFu] = static_cast<std::uint32_t>(s);
    }

    MaxTree active(byTop.size());
    for (const std::uint64_t event : events) {
        const std::uint64_t box = event & 0x7FFFFFFFu;
        const BoxRect& r = rects[box];
        if (!(event & 0x80000000u)) {
            active.set(slotOf[box], MaxTree::kEmpty);
            continue;
        }
        // Active boxes span the sweep position; those with Top < r.bottom and Bottom > r.top
        // overlap the new one.
        const auto end = static_cast<std::size_t>(
            std::lower_bound(tops.begin(), tops.end(), r.Bottom) - tops.begin());
        const bool complete = active.forEachAbove(end, r.Top, [&](std::size_t slot) {
            const std::uint64_t other = byTop[slot] & 0x7FFFFFFFu;
            pairs.push_back(box << 32 | other);
            pairs.push_back(other << 32 | box);
            return pairs.size() <= 2 * budget;
        });
        if (!complete) {
            return false;
        }
        active.set(slotOf[box], r.Bottom);
    }
    return true;
}

template <typename Rectangle> bool intersect(const Rectangle& a, const Rectangle& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

// The boxes with area, for finding the first of them in list order that overlaps a rectangle
// while boxes leave: a tree of halves of the boxes (split at the median Left, Right, Top and
// Bottom in turn), each part with the bounds of its boxes and the first box still in it. A search
// passes over the parts whose bounds miss the rectangle and those whose boxes all come after one
// found; bounds stay as built, which only makes them wider than need be.
class FirstOverlapIndex {
public:
    static constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

    explicit FirstOverlapIndex(const std::vector<BoxRect>& rects)
        : m_rects(rects), m_leafOf(rects.size(), kNone) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (hasArea(rects[i])) {
                m_order.push_back(static_cast<std::uint32_t>(i));
            }
        }
        if (!m_order.empty()) {
            build(0, static_cast<std::uint32_t>(m_order.size()), 0, kNone);
        }
    }

    // Takes out a box with area that is still in.
    void remove(std::size_t box) {
        std::uint32_t node = m_leafOf[box];
        m_leafOf[box] = kNone;
        Node& leaf = m_nodes[node];
        leaf.first = kNone;
        for (std::uint32_t k = leaf.begin; k < leaf.end; ++k) {
            if (m_leafOf[m_order[k]] != kNone) {
                leaf.first = std::min(leaf.first, m_order[k]);
            }
        }
        for (node = leaf.parent; node != kNone; node = m_nodes[node].parent) {
            Node& n = m_nodes[node];
            const std::uint32_t first = std::min(m_nodes[n.low].first, m_nodes[n.high].first);
            if (first == n.first) {
                break;
            }
            n.first = first;
        }
    }

    // The first box still in that overlaps `r`, or kNone.
    std::uint32_t firstOverlapping(const BoxRect& r) const {
        std::uint32_t best = kNone;
        if (!m_nodes.empty()) {
            search(0, r, best);
        }
        return best;
    }

private:
    static constexpr std::uint32_t kLeafSize = 8;

    struct Node {
        BoxRect bounds;
        std::uint32_t first; // the box still in that comes first in the list, or kNone
        std::uint32_t begin; // the node's boxes: m_order[begin, end)
        std::uint32_t end;
        std::uint32_t low; // children, kNone for a leaf
        std::uint32_t high;
        std::uint32_t parent; // kNone for the root
    };

    // Depth grows with the logarithm of the boxes: each child has half its parent's boxes.
    std::uint32_t build(std::uint32_t begin, std::uint32_t end, int depth, std::uint32_t parent) {
        const auto id = static_cast<std::uint32_t>(m_nodes.size());
        m_nodes.push_back({m_rects[m_order[begin]], kNone, begin, end, kNone, kNone, parent});
        BoxRect bounds = m_nodes[id].bounds;
        std::uint32_t first = kNone;
        for (std::uint32_t k = begin; k < end; ++k) {
            const BoxRect& r = m_rects[m_order[k]];
            bounds = {std::min(bounds.Left, r.Left), std::min(bounds.Top, r.Top),
                      std::max(bounds.Right, r.Right), std::max(bounds.Bottom, r.Bottom)};
            first = std::min(first, m_order[k]);
        }
        m_nodes[id].bounds = bounds;
        m_nodes[id].first = first;
        if (end - begin <= kLeafSize) {
            for (std::uint32_t k = begin; k < end; ++k) {
                m_leafOf[m_order[k]] = id;
            }
            return id;
        }
        // Split on Left, Right, Top and Bottom in turn: halves by Left (Right) differ in least
        // Left (greatest Right), which is what a search passes over a part by.
        const int side = depth % 4;
        const auto coordinate = [this, side](std::uint32_t box) {
            const BoxRect& r = m_rects[box];
            return side == 0 ? r.Left : side == 1 ? r.Right : side == 2 ? r.Top : r.Bottom;
        };
        const std::uint32_t middle = begin + (end - begin) / 2;
        std::nth_element(m_order.begin() + begin, m_order.begin() + middle, m_order.begin() + end,
                         [&coordinate](std::uint32_t a, std::uint32_t b) {
                             return coordinate(a) < coordinate(b);
                         });
        const std::uint32_t low = build(begin, middle, depth + 1, id);
        const std::uint32_t high = build(middle, end, depth + 1, id);
        m_nodes[id].low = low;
        m_nodes[id].high = high;
        return id;
    }

    void search(std::uint32_t node, const BoxRect& r, std::uint32_t& best) const {
        const Node& n = m_nodes[node];
        if (n.first >= best || !intersect(n.bounds, r)) {
            return;
        }
        if (n.low == kNone) {
            for (std::uint32_t k = n.begin; k < n.end; ++k) {
                const std::uint32_t box = m_order[k];
                if (box < best && m_leafOf[box] != kNone && intersect(m_rects[box], r)) {
                    best = box;
                }
            }
            return;
        }
        // The part holding the earlier box first: a box found there passes over more of the rest.
        const bool lowFirst = m_nodes[n.low].first <= m_nodes[n.high].first;
        search(lowFirst ? n.low : n.high, r, best);
        search(lowFirst ? n.high : n.low, r, best);
    }

    const std::vector<BoxRect>& m_rects;
    std::vector<std::uint32_t> m_order;  // the boxes with area, each part's boxes together
    std::vector<std::uint32_t> m_leafOf; // the leaf of each box still in, else kNone
    std::vector<Node> m_nodes;           // the root first
};

} // namespace

bool rectanglesIntersect(const TShp& a, const TShp& b) {
    return intersect(a, b);
}

bool inReadingOrderAndApart(const std::vector<BoxRect>& rects) {
    constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();
    std::int64_t prevTop = kNone;
    std::int64_t prevLeft = kNone;
    std::int64_t runTop = kNone;
    std::int64_t runRight = kNone;     // greatest Right in the current run
    std::int64_t runBottom = kNone;    // greatest Bottom up to and with the current run
    std::int64_t bottomBefore = kNone; // greatest Bottom of the runs before the current one
    for (const BoxRect& b : rects) {
        if (b.Top < prevTop || (b.Top == prevTop && b.Left < prevLeft)) {
            return false;
        }
        prevTop = b.Top;
        prevLeft = b.Left;
        if (!hasArea(b)) {
            continue;
        }
        if (b.Top != runTop) {
            bottomBefore = runBottom;
            if (b.Top < bottomBefore) {
                return false;
            }
            runTop = b.Top;
            runRight = kNone;
        } else if (b.Left < runRight) {
            return false;
        }
        runRight = std::max<std::int64_t>(runRight, b.Right);
        runBottom = std::max<std::int64_t>(runBottom, b.Bottom);
    }
    return true;
}

std::vector<std::size_t> overlapPassMoves(const BoxList& boxes, bool* readingOrder) {
    return overlapPassMoves(readGeometry(boxes).rects, readingOrder);
}

std::vector<std::size_t> overlapPassMoves(const std::vector<BoxRect>& rects, bool* readingOrder) {
    std::vector<std::size_t> moves;
    // Report pages usually arrive in reading order without overlaps: nothing to sweep.
    const bool apart = inReadingOrderAndApart(rects);
    if (readingOrder != nullptr) {
        *readingOrder = apart;
    }
    if (apart) {
        return moves;
    }
    const std::size_t n = rects.size();
    std::vector<bool> removed(n, false);
    std::vector<std::uint64_t> pairs; // box << 32 | other
    if (findOverlappingPairs(rects, 4 * n + 4096, pairs)) {
        // Grouped by box in list order, each group's partners in list order: a box that is still
        // in the list removes every later partner still in the list.
        std::sort(pairs.begin(), pairs.end());
        for (const std::uint64_t pair : pairs) {
            const std::size_t box = pair >> 32;
            const std::size_t other = pair & 0xFFFFFFFFu;
            if (!removed[box] && other > box && !removed[other]) {
                removed[other] = true;
                moves.push_back(other);
            }
        }
        return moves;
    }
    // Too many pairs to list: each box still in the list looks up its later partners still in
    // the list, one after the other. A box leaves the index once it has looked or has been
    // moved, so that the index holds exactly the later boxes still in the list; every look-up
    // but the last of each box moves a box, so there are fewer than twice as many as boxes.
    constexpr std::size_t kNeighbours = 32;
    FirstOverlapIndex index(rects);
    const auto move = [&](std::size_t other) {
        removed[other] = true;
        index.remove(other);
        moves.push_back(other);
    };
    for (std::size_t i = 0; i < n; ++i) {
        if (removed[i] || !hasArea(rects[i])) {
            continue; // a box without area overlaps nothing
        }
        index.remove(i);
        // On crowded pages partners are mostly close neighbours in the list: the next few boxes
        // are compared first, and the index is asked for the later ones.
        const std::size_t near = std::min(n, i + 1 + kNeighbours);
        for (std::size_t j = i + 1; j < near; ++j) {
            if (!removed[j] && intersect(rects[i], rects[j])) {
                move(j);
            }
        }
        for (std::uint32_t other = index.firstOverlapping(rects[i]);
             other != FirstOverlapIndex::kNone; other = index.firstOverlapping(rects[i])) {
            move(other);
        }
    }
    return moves;
}

} // namespace qof::boxes
