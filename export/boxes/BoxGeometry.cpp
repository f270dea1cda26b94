#include "export/boxes/BoxGeometry.h"

namespace qof::boxes {

BoxGeometry readGeometry(const BoxList& boxes) {
    const std::size_t n = boxes.size();
    BoxGeometry g;
    g.rects.reserve(n);
    g.rowCovers.reserve(n);
    g.colCovers.reserve(n);
    // The boxes lie in sequence, but on a large page each is a cache miss: the line that holds
    // the fields read is fetched a few kilobytes ahead, which covers the memory's latency.
    constexpr std::size_t kAhead = 32; // boxes
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n) {
            __builtin_prefetch(&boxes[i + kAhead]->Left);
        }
        const TShp& b = *boxes[i];
        g.rects.push_back({b.Left, b.Top, b.Right, b.Bottom});
        g.rowCovers.push_back({b.Row, b.RowSpan});
        g.colCovers.push_back({b.Col, b.ColSpan});
    }
    return g;
}

GridFieldWriter::GridFieldWriter(const BoxList& boxes, const BoxGeometry& geometry)
    : m_boxes(boxes), m_geometry(geometry), m_written(boxes.size(), false) {}

GridFieldWriter::~GridFieldWriter() {
    writeAll();
}

void GridFieldWriter::writeAll() {
    const std::size_t n = m_boxes.size();
    // A table writes most boxes while it writes their cells: often none is left.
    if (m_writtenCount == n) {
        return;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 8 < n && !m_written[i + 8]) {
            __builtin_prefetch(m_boxes[i + 8].get());
        }
        if (!m_written[i]) {
            write(i);
        }
    }
}

} // namespace qof::boxes
