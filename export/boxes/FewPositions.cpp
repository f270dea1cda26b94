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

} // namespace

// The sorted walk gives each distinct position p the line "number of distinct positions below p,
// plus one unless the lowest is 0" (it starts at 0 and counts each change of position); a band
// ends at each position that changes, and the last edge adds a band of size 0 when its position
// occurred before. A box's start edge comes before its end edge at one position; when the end
// lies before the start (negative size), the span is taken from the first band the box had.
bool collapseFewPositions(const std::vector<BoxRect>& rects, GridAxis axis,
                          std::vector<BandCover>& cover, TBandList& bands,
                          std::size_t maxPositions) {
    const bool rows = axis == GridAxis::Rows;
    const auto start = [rows](const BoxRect& r) { return rows ? r.Top : r.Left; };
    const auto end = [rows](const BoxRect& r) { return rows ? r.Bottom : r.Right; };
    PositionTable table;
    // Neighbouring boxes mostly share their edges (a row of cells, a column): an edge at the
    // position of the previous box's same edge only counts once more.
    std::int32_t prevStart = 0;
    std::int32_t prevEnd = 0;
    std::uint32_t startRepeats = 0;
    std::uint32_t endRepeats = 0;
    for (const BoxRect& r : rects) {
        if (const std::int32_t s = start(r); s == prevStart && startRepeats != 0) {
            ++startRepeats;
        } else {
            table.add(prevStart, startRepeats);
            prevStart = s;
            startRepeats = 1;
        }
        if (const std::int32_t e = end(r); e == prevEnd && endRepeats != 0) {
            ++endRepeats;
        } else {
            table.add(prevEnd, endRepeats);
            prevEnd = e;
            endRepeats = 1;
        }
        if (table.size() > maxPositions) {
            return false;
        }
    }
    table.add(prevStart, startRepeats);
    table.add(prevEnd, endRepeats);
    if (table.size() > maxPositions) {
        return false;
    }
    std::vector<std::int32_t>& positions = table.positions();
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
        table.find(positions[j]).line = static_cast<std::int32_t>(j) + offset;
        if (positions[j] != prev) {
            bands.push_back(wrapSub(positions[j], prev));
            prev = positions[j];
        }
    }
    if (table.find(positions.back()).count > 1) {
        bands.push_back(0);
    }
    // As above, the lines of the previous box's edges are looked up again only when one differs.
    std::int32_t first = table.find(prevStart).line;
    std::int32_t last = table.find(prevEnd).line;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const std::int32_t s = start(rects[i]);
        const std::int32_t e = end(rects[i]);
        if (s != prevStart) {
            first = table.find(s).line;
            prevStart = s;
        }
        if (e != prevEnd) {
            last = table.find(e).line;
            prevEnd = e;
        }
        cover[i].span = last - (e < s ? cover[i].first : first);
        cover[i].first = first;
    }
    return true;
}

} // namespace qof::boxes
