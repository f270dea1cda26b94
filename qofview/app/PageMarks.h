// What the viewer draws over a page after the report: the find bar's matches (the one shown
// stronger) and the selected text records, and the mapping between record twips and pixels of
// the zoomed page picture that both need.
#pragma once

#include "qofview/reportfile/PageText.h"

#include <QPointF>
#include <QRectF>
#include <span>
#include <vector>

class QPainter;

namespace qof::app {

// Record coordinates (twips) to pixels of the page picture: a record point x lands at
// (x + offsetX) / twipsPerPixelX pixels of the unzoomed page, times the zoom.
struct PageScale {
    double offsetX = 0, offsetY = 0; // twips, the report's screen offsets
    double twipsPerPixelX = 15, twipsPerPixelY = 15;
    double zoomX = 1, zoomY = 1; // page picture pixels per unzoomed pixel

    QRectF toPicture(const reportfile::TextPiece& piece) const;
    QPointF toRecord(QPointF picturePoint) const;
};

// The pieces whose box has its centre inside `area` (record twips, normalised), in the pieces'
// order: a loosely drawn rectangle takes what it mostly covers.
std::vector<reportfile::TextPiece> piecesInside(std::span<const reportfile::TextPiece> pieces,
                                                const QRectF& area);

struct PageMarks {
    std::vector<QRectF> matches; // page picture pixels
    int currentMatch = -1;       // index in matches, -1 for none
    std::vector<QRectF> selected;
    QRectF rubberBand; // the rectangle being dragged; empty when none

    void paint(QPainter& painter) const;
};

} // namespace qof::app
