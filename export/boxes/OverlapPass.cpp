#include "export/boxes/OverlapPass.h"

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

bool hasArea(const TShp& b) {
    return b.Left < b.Right && b.Top < b.Bottom;
}

// Every overlapping pair, as partner lists indexed by box position; false when there are more
// than `budget` pairs.
bool findOverlappingPairs(const BoxList& boxes, std::size_t budget,
                          std::vector<std::vector<std::size_t>>& partners) {
    std::vector<std::size_t> byTop; // the tree's slots: boxes with an area, by Top
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (hasArea(*boxes[i])) {
            byTop.push_back(i);
        }
    }
    std::sort(byTop.begin(), byTop.end(), [&](std::size_t a, std::size_t b) {
        return boxes[a]->Top != boxes[b]->Top ? boxes[a]->Top < boxes[b]->Top : a < b;
    });
    std::vector<std::size_t> slotOf(boxes.size());
    for (std::size_t s = 0; s < byTop.size(); ++s) {
        slotOf[byTop[s]] = s;
    }

    struct Event {
        std::int32_t x;
        bool start; // end events come first at equal x: touching boxes do not overlap
        std::size_t box;
    };
    std::vector<Event> events;
    events.reserve(byTop.size() * 2);
    for (std::size_t i : byTop) {
        events.push_back({boxes[i]->Left, true, i});
        events.push_back({boxes[i]->Right, false, i});
    }
    std::sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.x != b.x ? a.x < b.x : a.start < b.start;
    });

    MaxTree active(byTop.size());
    std::size_t pairs = 0;
    for (const Event& e : events) {
        const TShp& b = *boxes[e.box];
        if (!e.start) {
            active.set(slotOf[e.box], MaxTree::kEmpty);
            continue;
        }
        // Active boxes span the sweep position; those with Top < b.Bottom and Bottom > b.Top
        // overlap b.
        const auto end = static_cast<std::size_t>(
            std::lower_bound(byTop.begin(), byTop.end(), b.Bottom,
                             [&](std::size_t i, std::int32_t y) { return boxes[i]->Top < y; }) -
            byTop.begin());
        const bool complete = active.forEachAbove(end, b.Top, [&](std::size_t slot) {
            const std::size_t other = byTop[slot];
            partners[e.box].push_back(other);
            partners[other].push_back(e.box);
            return ++pairs <= budget;
        });
        if (!complete) {
            return false;
        }
        active.set(slotOf[e.box], b.Bottom);
    }
    return true;
}

} // namespace

bool rectanglesIntersect(const TShp& a, const TShp& b) {
    return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) &&
           std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

std::vector<std::size_t> overlapPassMoves(const BoxList& boxes) {
    const std::size_t n = boxes.size();
    std::vector<bool> removed(n, false);
    std::vector<std::size_t> moves;
    std::vector<std::vector<std::size_t>> partners(n);
    if (findOverlappingPairs(boxes, 4 * n + 4096, partners)) {
        for (std::size_t i = 0; i < n; ++i) {
            if (removed[i]) {
                continue;
            }
            std::size_t first = n;
            for (std::size_t j : partners[i]) {
                if (j > i && j < first && !removed[j]) {
                    first = j;
                }
            }
            if (first < n) {
                removed[first] = true;
                moves.push_back(first);
            }
        }
        return moves;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (removed[i]) {
            continue;
        }
        for (std::size_t j = i + 1; j < n; ++j) {
            if (!removed[j] && rectanglesIntersect(*boxes[i], *boxes[j])) {
                removed[j] = true;
                moves.push_back(j);
                break;
            }
        }
    }
    return moves;
}

} // namespace qof::boxes
