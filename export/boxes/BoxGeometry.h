// Compact copies of what the table passes need of each box (its rectangle and its grid fields),
// read in one pass over the boxes: on a large page every box is a cache miss, while these
// arrays are read in sequence. Entry i of each array belongs to boxes[i] of the list read.
#pragma once

#include "export/boxes/TShp.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qof::boxes {

// A box's first band and the number of bands it covers on one axis.
struct BandCover {
    std::int32_t first;
    std::int32_t span;
};

// Pixels, as in TShp.
struct BoxRect {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Right;
    std::int32_t Bottom;
};

struct BoxGeometry {
    std::vector<BoxRect> rects;
    std::vector<BandCover> rowCovers; // Row, RowSpan
    std::vector<BandCover> colCovers; // Col, ColSpan
};

BoxGeometry readGeometry(const BoxList& boxes);

// Row, Col, RowSpan and ColSpan of each box of a list from the covers, written on demand (while
// another pass has the box in cache) and, for the boxes not written by then, when the object
// goes: the boxes end with the fields on every way out, an exception included. The list and the
// covers must outlive the object and keep their size.
class GridFieldWriter {
public:
    GridFieldWriter(const BoxList& boxes, const BoxGeometry& geometry);
    ~GridFieldWriter();
    GridFieldWriter(const GridFieldWriter&) = delete;
    GridFieldWriter& operator=(const GridFieldWriter&) = delete;

    // Writes every box not written yet.
    void writeAll();
    void write(std::size_t index) {
        TShp& b = *m_boxes[index];
        b.Row = m_geometry.rowCovers[index].first;
        b.RowSpan = m_geometry.rowCovers[index].span;
        b.Col = m_geometry.colCovers[index].first;
        b.ColSpan = m_geometry.colCovers[index].span;
        if (!m_written[index]) {
            m_written[index] = true;
            ++m_writtenCount;
        }
    }

private:
    const BoxList& m_boxes;
    const BoxGeometry& m_geometry;
    std::vector<bool> m_written;
    std::size_t m_writtenCount = 0; // of m_written set
};

} // namespace qof::boxes
