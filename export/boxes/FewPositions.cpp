#include "export/boxes/FewPositions.h"

#include "export/boxes/Int32Wrap.h"

#include <algorithm>
#include <cstdint>

namespace qof::boxes {
namespace {

// Distinct positions with how often each occurs and, once numbered, its band line. Open
// addressing, at most half full.
class PositionTable {
public:
    struct Slot {
        std::int32_t pos = 0;
        std::int32_t line = 0;
        std::uint32_t count = 0; // 0: a free slot
    };

    PositionTable() : m_slots(64) {}

    std::size_t size() const { return m_positions.size(); }
    // Distinct, in the order first added.
    std::vector<std::int32_t>& positions() { return m_positions; }

    // Counts `times` more occurrences of `pos` (none: nothing changes).
    void add(std::int32_t pos, std::uint32_t times) {
        if (times == 0) {
            return;
        }
        if (2 * (m_positions.size() + 1) > m_slots.size()) {
            grow();
        }
        Slot& slot = find(pos);
        if (slot.count == 0) {
            slot.pos = pos;
            m_positions.push_back(pos);
        }
        slot.count += times;
    }
    // The slot of `pos`, or the free slot where it goes.
    Slot& find(std::int32_t pos) {
        const std::size_t mask = m_slots.size() - 1;
        std::size_t i = hash(pos) & mask;
        while (m_slots[i].count != 0 && m_slots[i].pos != pos) {
            i = (i + 1) & mask;
        }
        return m_slots[i];
    }

private:
    static std::size_t hash(std::int32_t pos) {
        return static_cast<std::size_t>(
            (std::uint64_t{static_cast<std::uint32_t>(pos)} * 0x9E3779B97F4A7C15u) >> 40);
    }
    void grow() {
        std::vector<Slot> old(2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& s : old) {
            if (s.count != 0) {
                find(s.pos) = s;
            }
        }
    }

    std::vector<Slot> m_slots; // a power of two of them
    std::vector<std::int32_t> m_positions;
};

// One axis of the walk. The sorted walk gives each distinct position p the line "number of
// distinct positions below p, plus one unless the lowest is 0" (it starts at 0 and counts each
// change of position); a band ends at each position that changes, and the last edge adds a band of
// size 0 when its position occurred before. A box's start edge comes before its end edge at one
// position; when the end lies before the start (negative size), the span is taken from the first
// band the box had.
class AxisWalk {
public:
    explicit AxisWalk(std::size_t maxPositions) : m_max(maxPositions) {}

    // False once the edges counted take more than the most positions.
    bool active() const { return m_active; }

    // Neighbouring boxes mostly share their edges (a row of cells, a column): an edge at the
    // position of the previous box's same edge only counts once more.
    void count(std::int32_t s, std::int32_t e) {
        countEdge(s, m_prevStart, m_startRepeats);
        countEdge(e, m_prevEnd, m_endRepeats);
        m_active = m_table.size() <= m_max;
    }

    // After the last count: numbers the positions and puts the bands in `bands`; false, with
    // nothing changed, when there are too many positions.
    bool number(TBandList& bands) {
        m_table.add(m_prevStart, m_startRepeats);
        m_table.add(m_prevEnd, m_endRepeats);
        m_active = m_table.size() <= m_max;
        if (!m_active) {
            return false;
        }
        std::vector<std::int32_t>& positions = m_table.positions();
        // A page in reading order adds its row positions in order already.
        if (!std::is_sorted(positions.begin(), positions.end())) {
            std::sort(positions.begin(), positions.end());
        }
        bands.clear();
        if (positions.empty()) {
            return true;
        }
        const std::int32_t offset = positions.front() == 0 ? 0 : 1;
        std::int32_t prev = 0;
        for (std::size_t j = 0; j < positions.size(); ++j) {
            m_table.find(positions[j]).line = static_cast<std::int32_t>(j) + offset;
            if (positions[j] != prev) {
                bands.push_back(wrapSub(positions[j], prev));
                prev = positions[j];
            }
        }
        if (m_table.find(positions.back()).count > 1) {
            bands.push_back(0);
        }
        m_first = m_table.find(m_prevStart).line;
        m_last = m_table.find(m_prevEnd).line;
        return true;
    }

    // After number, box by box in list order: sets the box's cover from its edges. As in count,
    // the lines of the previous box's edges are looked up again only when one differs.
    void cover(BandCover& c, std::int32_t s, std::int32_t e) {
        if (s != m_prevStart) {
            m_first = m_table.find(s).line;
            m_prevStart = s;
        }
        if (e != m_prevEnd) {
            m_last = m_table.find(e).line;
            m_prevEnd = e;
        }
        c.span = m_last - (e < s ? c.first : m_first);
        c.first = m_first;
    }

private:
    // One edge of count: a run of the same position is added to the table when it ends.
    void countEdge(std::int32_t at, std::int32_t& prev, std::uint32_t& repeats) {
        if (at == prev && repeats != 0) {
            ++repeats;
            return;
        }
        m_table.add(prev, repeats);
        prev = at;
        repeats = 1;
    }

    PositionTable m_table;
    std::size_t m_max;
    bool m_active = true;
    std::int32_t m_prevStart = 0;
    std::int32_t m_prevEnd = 0;
    std::uint32_t m_startRepeats = 0;
    std::uint32_t m_endRepeats = 0;
    std::int32_t m_first = 0; // lines of the previous box's edges
    std::int32_t m_last = 0;
};

} // namespace

// Both axes are walked side by side, so that each pass over the rectangles serves both: a large
// page's rectangles do not fit in a core's cache.
FewPositionsWalked collapseFewPositions(const std::vector<BoxRect>& rects, BoxGeometry& geometry,
                                        TBandList& rows, TBandList& cols,
                                        std::size_t maxPositions) {
    AxisWalk rowWalk(maxPositions);
    AxisWalk colWalk(maxPositions);
    for (const BoxRect& r : rects) {
        if (rowWalk.active()) {
            rowWalk.count(r.Top, r.Bottom);
        }
        if (colWalk.active()) {
            colWalk.count(r.Left, r.Right);
        }
        if (!rowWalk.active() && !colWalk.active()) {
            return {false, false};
        }
    }
    const FewPositionsWalked walked{rowWalk.active() && rowWalk.number(rows),
                                    colWalk.active() && colWalk.number(cols)};
    std::vector<BandCover>& rowCovers = geometry.rowCovers;
    std::vector<BandCover>& colCovers = geometry.colCovers;
    if (walked.rows && walked.cols) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            rowWalk.cover(rowCovers[i], rects[i].Top, rects[i].Bottom);
            colWalk.cover(colCovers[i], rects[i].Left, rects[i].Right);
        }
    } else if (walked.rows) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            rowWalk.cover(rowCovers[i], rects[i].Top, rects[i].Bottom);
        }
    } else if (walked.cols) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            colWalk.cover(colCovers[i], rects[i].Left, rects[i].Right);
        }
    }
    return walked;
}

} // namespace qof::boxes
