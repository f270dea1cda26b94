// The cell matrix of a layout grid: for each [row][column] the box that covers the cell, or none.
// Refers to the box list it was built from, which must outlive it unchanged.
#pragma once

#include "export/boxes/LayoutGrid.h"
#include "export/boxes/TShp.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qof::boxes {

class TGrade {
public:
    // One row per row band, one column per column band; each box of `boxes`, in list order,
    // takes the cells it covers (a later box overwrites an earlier one in a shared cell). Spans
    // reaching past the grid are cut at its edge.
    TGrade(const TBandList& rows, const TBandList& cols, const BoxList& boxes);
    // The same from the covers BuildGrid gave for `boxes` (entry i for boxes[i]), without
    // reading the boxes.
    TGrade(const TBandList& rows, const TBandList& cols, const BoxList& boxes,
           const std::vector<BandCover>& rowCovers, const std::vector<BandCover>& colCovers);

    std::size_t rowCount() const { return m_rows; }
    std::size_t colCount() const { return m_cols; }
    TShp* at(std::size_t row, std::size_t col) const {
        const std::uint32_t cell = m_cells[row * m_cols + col];
        return cell == 0 ? nullptr : (*m_boxes)[cell - 1].get();
    }
    // The position in the list of the box at the cell, or kNoBox.
    static constexpr std::size_t kNoBox = ~std::size_t{0};
    std::size_t boxIndex(std::size_t row, std::size_t col) const {
        return static_cast<std::size_t>(m_cells[row * m_cols + col]) - 1;
    }
    // Cells that no box covers.
    std::size_t emptyCount() const;

private:
    // m_cells from the covers (entry i for box i of the list).
    void fill(const std::vector<BandCover>& rowCovers, const std::vector<BandCover>& colCovers);

    const BoxList* m_boxes;
    std::size_t m_rows;
    std::size_t m_cols;
    std::vector<std::uint32_t> m_cells; // row after row: position of the box + 1, 0 for none
};

} // namespace qof::boxes
