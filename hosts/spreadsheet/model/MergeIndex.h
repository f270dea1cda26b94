// Finds the merges of a sheet under a cell or over a block without walking all of them. The
// merges stay in the sheet's own list (their order is the file's); this index keeps their
// positions in it. Merges never overlap, so a merge of h x w cells, filed in tiles of its size
// class (the powers of two at or above h and w), shares each tile with a few others only: a
// look-up reads one tile of every size class in use.
//
// The index follows additions (add); after any other change of the list (merges removed, rows
// inserted) invalidate() has it read the whole list again at its next use.
#pragma once

#include "hosts/spreadsheet/model/CellRange.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace qof::sheethost {

class MergeIndex {
public:
    // merges[id] has just been appended to the list.
    void add(const std::vector<CellRange>& merges, std::size_t id);
    void invalidate() { m_valid = false; }

    // Position of the merge holding the cell.
    std::optional<std::size_t> find(const std::vector<CellRange>& merges, int row, int column);
    // Positions of the merges overlapping the block, each once, in no particular order.
    std::vector<std::size_t> overlapping(const std::vector<CellRange>& merges,
                                         const CellRange& block);

private:
    struct SizeClass {
        int rowShift = 0; // tiles of 2^rowShift rows by 2^columnShift columns
        int columnShift = 0;
        std::vector<std::uint32_t> ids; // every merge of the class
    };

    void update(const std::vector<CellRange>& merges);
    void file(const CellRange& merge, std::uint32_t id);
    SizeClass& sizeClass(int rowShift, int columnShift);
    static std::uint64_t tileKey(int rowShift, int columnShift, int tileRow, int tileColumn);

    bool m_valid = true;
    std::vector<SizeClass> m_classes; // those in use
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> m_tiles;
};

} // namespace qof::sheethost
