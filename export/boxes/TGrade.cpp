#include "export/boxes/TGrade.h"

#include <algorithm>
#include <cstdint>

namespace qof::boxes {
namespace {

// The bands first .. first + span - 1, cut to 0 .. count - 1. Spans come from the grid walk;
// a box of negative size can carry a span that points outside the grid.
std::pair<std::int64_t, std::int64_t> coveredBands(std::int32_t first, std::int32_t span,
                                                   std::size_t count) {
    const std::int64_t lo = std::max<std::int64_t>(first, 0);
    const std::int64_t hi =
        std::min<std::int64_t>(std::int64_t{first} + span, static_cast<std::int64_t>(count));
    return {lo, hi};
}

} // namespace

TGrade::TGrade(const TBandList& rows, const TBandList& cols, const BoxList& boxes)
    : m_boxes(&boxes), m_rows(rows.size()), m_cols(cols.size()), m_cells(m_rows * m_cols, 0) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i + 8 < boxes.size()) {
            __builtin_prefetch(boxes[i + 8].get()); // each box is a cache miss on large pages
        }
        const TShp& box = *boxes[i];
        cover(i, {box.Row, box.RowSpan}, {box.Col, box.ColSpan});
    }
}

TGrade::TGrade(const TBandList& rows, const TBandList& cols, const BoxList& boxes,
               const std::vector<BandCover>& rowCovers, const std::vector<BandCover>& colCovers)
    : m_boxes(&boxes), m_rows(rows.size()), m_cols(cols.size()), m_cells(m_rows * m_cols, 0) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        cover(i, rowCovers[i], colCovers[i]);
    }
}

void TGrade::cover(std::size_t box, BandCover row, BandCover col) {
    const auto [r0, r1] = coveredBands(row.first, row.span, m_rows);
    const auto [c0, c1] = coveredBands(col.first, col.span, m_cols);
    for (std::int64_t r = r0; r < r1; ++r) {
        std::fill_n(m_cells.begin() + r * static_cast<std::int64_t>(m_cols) + c0,
                    std::max<std::int64_t>(c1 - c0, 0), static_cast<std::uint32_t>(box + 1));
    }
}

std::size_t TGrade::emptyCount() const {
    return static_cast<std::size_t>(std::count(m_cells.begin(), m_cells.end(), 0u));
}

} // namespace qof::boxes
