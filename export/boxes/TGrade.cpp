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

// The cells of box `box` (a position in the list): rows r0 .. r1 - 1, columns c0 .. c1 - 1.
struct CoveredCells {
    std::uint32_t box;
    std::uint32_t r0;
    std::uint32_t r1;
    std::uint32_t c0;
    std::uint32_t c1;
};

// Each cell gets the last box in list order that covers it, row after row: the boxes covering a
// row are kept in a tree of the columns, each box in the nodes that together make up its columns,
// each node's boxes in a heap by list position (those whose rows have passed leave it when they
// reach its top). A row is read in one walk of the tree. Time: the cells plus a few logarithms per
// box, however many boxes cover a cell.
void fillBySweep(const std::vector<CoveredCells>& covers, std::size_t rows, std::size_t cols,
                 std::vector<std::uint32_t>& cells) {
    std::size_t size = 1; // leaves: columns, a power of two of them
    while (size < cols) {
        size *= 2;
    }
    // The nodes making up columns [c0, c1), bottom up.
    const auto forEachNode = [size](std::size_t c0, std::size_t c1, auto visit) {
        for (std::size_t lo = c0 + size, hi = c1 + size; lo < hi; lo /= 2, hi /= 2) {
            if (lo & 1) {
                visit(lo++);
            }
            if (hi & 1) {
                visit(--hi);
            }
        }
    };
    // Each node's heap is a fixed part of one array: counted first, then filled row by row.
    std::vector<std::uint32_t> start(2 * size + 1, 0);
    for (const CoveredCells& c : covers) {
        forEachNode(c.c0, c.c1, [&start](std::size_t node) { ++start[node + 1]; });
    }
    for (std::size_t node = 0; node < 2 * size; ++node) {
        start[node + 1] += start[node];
    }
    std::vector<std::uint32_t> heaps(start.back());
    std::vector<std::uint32_t> heapSize(2 * size, 0);
    // The heaps hold a cover's position + 1 (the covers are in list order), so that 0 stands for
    // no box.
    std::vector<std::uint32_t> byRow(covers.size()); // the covers in order of their first row
    for (std::size_t k = 0; k < covers.size(); ++k) {
        byRow[k] = static_cast<std::uint32_t>(k);
    }
    std::stable_sort(byRow.begin(), byRow.end(), [&covers](std::uint32_t a, std::uint32_t b) {
        return covers[a].r0 < covers[b].r0;
    });
    std::size_t next = 0;
    std::vector<std::uint32_t> rowOwner(size);
    // Walk state: node and the greatest position above it.
    std::vector<std::pair<std::size_t, std::uint32_t>> stack;
    stack.reserve(64);
    for (std::size_t r = 0; r < rows; ++r) {
        for (; next < byRow.size() && covers[byRow[next]].r0 == r; ++next) {
            const std::uint32_t k = byRow[next];
            forEachNode(covers[k].c0, covers[k].c1, [&](std::size_t node) {
                std::uint32_t* heap = heaps.data() + start[node];
                heap[heapSize[node]++] = k + 1;
                std::push_heap(heap, heap + heapSize[node]);
            });
        }
        stack.assign(1, {1, 0});
        while (!stack.empty()) {
            const auto [node, above] = stack.back();
            stack.pop_back();
            std::uint32_t* heap = heaps.data() + start[node];
            while (heapSize[node] > 0 && covers[heap[0] - 1].r1 <= r) {
                std::pop_heap(heap, heap + heapSize[node]--);
            }
            const std::uint32_t best =
                heapSize[node] > 0 ? std::max(above, covers[heap[0] - 1].box + 1) : above;
            if (node >= size) {
                rowOwner[node - size] = best;
            } else {
                stack.push_back({2 * node + 1, best});
                stack.push_back({2 * node, best});
            }
        }
        std::copy_n(rowOwner.begin(), cols, cells.begin() + static_cast<std::ptrdiff_t>(r * cols));
    }
}

} // namespace

TGrade::TGrade(const TBandList& rows, const TBandList& cols, const BoxList& boxes)
    : m_boxes(&boxes), m_rows(rows.size()), m_cols(cols.size()), m_cells(m_rows * m_cols, 0) {
    std::vector<BandCover> rowCovers(boxes.size());
    std::vector<BandCover> colCovers(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i + 8 < boxes.size()) {
            __builtin_prefetch(boxes[i + 8].get()); // each box is a cache miss on large pages
        }
        const TShp& box = *boxes[i];
        rowCovers[i] = {box.Row, box.RowSpan};
        colCovers[i] = {box.Col, box.ColSpan};
    }
    fill(rowCovers, colCovers);
}

TGrade::TGrade(const TBandList& rows, const TBandList& cols, const BoxList& boxes,
               const std::vector<BandCover>& rowCovers, const std::vector<BandCover>& colCovers)
    : m_boxes(&boxes), m_rows(rows.size()), m_cols(cols.size()), m_cells(m_rows * m_cols, 0) {
    fill(rowCovers, colCovers);
}

// Boxes that overlap little are painted in list order, a later one over an earlier one. When
// painting would write many times the cells (boxes piled over a large part of the grid), the
// cells are filled once each by the sweep, with the same result.
void TGrade::fill(const std::vector<BandCover>& rowCovers,
                  const std::vector<BandCover>& colCovers) {
    const std::size_t n = rowCovers.size();
    const std::uint64_t painted = 4 * static_cast<std::uint64_t>(m_cells.size()) + 4096;
    std::uint64_t area = 0;
    std::vector<CoveredCells> covers;
    covers.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto [r0, r1] = coveredBands(rowCovers[i].first, rowCovers[i].span, m_rows);
        const auto [c0, c1] = coveredBands(colCovers[i].first, colCovers[i].span, m_cols);
        if (r0 < r1 && c0 < c1) {
            covers.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(r0),
                              static_cast<std::uint32_t>(r1), static_cast<std::uint32_t>(c0),
                              static_cast<std::uint32_t>(c1)});
            if (area <= painted) {
                area += static_cast<std::uint64_t>(r1 - r0) * static_cast<std::uint64_t>(c1 - c0);
            }
        }
    }
    if (area > painted) {
        fillBySweep(covers, m_rows, m_cols, m_cells);
        return;
    }
    for (const CoveredCells& c : covers) {
        for (std::size_t r = c.r0; r < c.r1; ++r) {
            std::fill_n(m_cells.begin() + static_cast<std::ptrdiff_t>(r * m_cols + c.c0),
                        c.c1 - c.c0, c.box + 1);
        }
    }
}

std::size_t TGrade::emptyCount() const {
    return static_cast<std::size_t>(std::count(m_cells.begin(), m_cells.end(), 0u));
}

} // namespace qof::boxes
