#include "hosts/spreadsheet/model/MergeIndex.h"

#include <algorithm>
#include <bit>

namespace qof::sheethost {
namespace {

// The smallest s with 2^s >= count (count >= 1).
int shiftFor(int count) {
    return std::bit_width(static_cast<unsigned>(count - 1));
}

} // namespace

std::uint64_t MergeIndex::tileKey(int rowShift, int columnShift, int tileRow, int tileColumn) {
    // Shifts up to 20 and 14, tile numbers below 2^20 and 2^14.
    return (std::uint64_t(rowShift) << 58) | (std::uint64_t(columnShift) << 52) |
           (std::uint64_t(tileRow) << 20) | std::uint64_t(tileColumn);
}

MergeIndex::SizeClass& MergeIndex::sizeClass(int rowShift, int columnShift) {
    for (SizeClass& c : m_classes) {
        if (c.rowShift == rowShift && c.columnShift == columnShift) {
            return c;
        }
    }
    return m_classes.emplace_back(SizeClass{rowShift, columnShift, {}});
}

void MergeIndex::file(const CellRange& merge, std::uint32_t id) {
    const int rowShift = shiftFor(merge.rowCount());
    const int columnShift = shiftFor(merge.columnCount());
    sizeClass(rowShift, columnShift).ids.push_back(id);
    // A merge no larger than its tiles lies in at most two of them each way.
    for (int r = (merge.firstRow - 1) >> rowShift; r <= (merge.lastRow - 1) >> rowShift; ++r) {
        for (int c = (merge.firstColumn - 1) >> columnShift;
             c <= (merge.lastColumn - 1) >> columnShift; ++c) {
            m_tiles[tileKey(rowShift, columnShift, r, c)].push_back(id);
        }
    }
}

void MergeIndex::update(const std::vector<CellRange>& merges) {
    if (m_valid) {
        return;
    }
    m_classes.clear();
    m_tiles.clear();
    for (std::size_t id = 0; id < merges.size(); ++id) {
        file(merges[id], static_cast<std::uint32_t>(id));
    }
    m_valid = true;
}

void MergeIndex::add(const std::vector<CellRange>& merges, std::size_t id) {
    if (m_valid) {
        file(merges[id], static_cast<std::uint32_t>(id));
    }
}

std::optional<std::size_t> MergeIndex::find(const std::vector<CellRange>& merges, int row,
                                            int column) {
    update(merges);
    for (const SizeClass& c : m_classes) {
        const auto tile = m_tiles.find(tileKey(c.rowShift, c.columnShift, (row - 1) >> c.rowShift,
                                               (column - 1) >> c.columnShift));
        if (tile == m_tiles.end()) {
            continue;
        }
        for (const std::uint32_t id : tile->second) {
            if (merges[id].contains(row, column)) {
                return id;
            }
        }
    }
    return std::nullopt;
}

std::vector<std::size_t> MergeIndex::overlapping(const std::vector<CellRange>& merges,
                                                 const CellRange& block) {
    update(merges);
    std::vector<std::size_t> found;
    for (const SizeClass& c : m_classes) {
        const long long firstRow = (block.firstRow - 1) >> c.rowShift;
        const long long lastRow = (block.lastRow - 1) >> c.rowShift;
        const long long firstColumn = (block.firstColumn - 1) >> c.columnShift;
        const long long lastColumn = (block.lastColumn - 1) >> c.columnShift;
        const long long tiles = (lastRow - firstRow + 1) * (lastColumn - firstColumn + 1);
        const std::size_t before = found.size();
        if (static_cast<unsigned long long>(tiles) > c.ids.size()) {
            // A block wider than the class's merges: reading them all costs less.
            for (const std::uint32_t id : c.ids) {
                if (merges[id].overlaps(block)) {
                    found.push_back(id);
                }
            }
            continue;
        }
        for (long long r = firstRow; r <= lastRow; ++r) {
            for (long long k = firstColumn; k <= lastColumn; ++k) {
                const auto tile = m_tiles.find(
                    tileKey(c.rowShift, c.columnShift, static_cast<int>(r), static_cast<int>(k)));
                if (tile == m_tiles.end()) {
                    continue;
                }
                for (const std::uint32_t id : tile->second) {
                    if (merges[id].overlaps(block)) {
                        found.push_back(id);
                    }
                }
            }
        }
        // A merge lying in several of the tiles read was found once for each.
        std::sort(found.begin() + static_cast<std::ptrdiff_t>(before), found.end());
        found.erase(std::unique(found.begin() + static_cast<std::ptrdiff_t>(before), found.end()),
                    found.end());
    }
    return found;
}

} // namespace qof::sheethost
