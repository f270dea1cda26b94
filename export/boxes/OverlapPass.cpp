#include "export/boxes/OverlapPass.h"

#include "export/boxes/SortKeys.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qof::boxes {
namespace {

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
        if (b.Left < b.Right && b.Top < b.Bottom) {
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
        if (!(b.Left < b.Right && b.Top < b.Bottom)) {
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
        // in the list removes its first later partner still in the list.
        std::sort(pairs.begin(), pairs.end());
        for (std::size_t k = 0; k < pairs.size();) {
            const std::size_t box = pairs[k] >> 32;
            bool done = removed[box];
            for (; k < pairs.size() && (pairs[k] >> 32) == box; ++k) {
                const std::size_t other = pairs[k] & 0xFFFFFFFFu;
                if (!done && other > box && !removed[other]) {
                    removed[other] = true;
                    moves.push_back(other);
                    done = true;
                }
            }
        }
        return moves;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (removed[i]) {
            continue;
        }
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!removed[j] && intersect(rects[i], rects[j])) {
                removed[j] = true;
                moves.push_back(j);
                break;
            }
        }
    }
    return moves;
}

} // namespace qof::boxes
