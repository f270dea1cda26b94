#include "qofview/app/PageMarks.h"

#include <QPainter>

namespace qof::app {

QRectF PageScale::toPicture(const reportfile::TextPiece& piece) const {
    const double x = (piece.Left + offsetX) / twipsPerPixelX * zoomX;
    const double y = (piece.Top + offsetY) / twipsPerPixelY * zoomY;
    return QRectF(x, y, piece.Width / twipsPerPixelX * zoomX, piece.Height / twipsPerPixelY * zoomY)
        .normalized();
}

QPointF PageScale::toRecord(QPointF picturePoint) const {
    return {picturePoint.x() / zoomX * twipsPerPixelX - offsetX,
            picturePoint.y() / zoomY * twipsPerPixelY - offsetY};
}

std::vector<reportfile::TextPiece> piecesInside(std::span<const reportfile::TextPiece> pieces,
                                                const QRectF& area) {
    std::vector<reportfile::TextPiece> inside;
    for (const reportfile::TextPiece& piece : pieces) {
        const QPointF centre(piece.Left + piece.Width / 2.0, piece.Top + piece.Height / 2.0);
        if (area.contains(centre)) {
            inside.push_back(piece);
        }
    }
    return inside;
}

void PageMarks::paint(QPainter& painter) const {
    painter.save();
    painter.resetTransform();
    painter.setClipping(false);
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    painter.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < matches.size(); ++i) {
        const bool shown = static_cast<int>(i) == currentMatch;
        painter.setBrush(shown ? QColor(255, 150, 50) : QColor(255, 240, 100));
        painter.drawRect(matches[i]);
    }
    painter.setBrush(QColor(150, 190, 255));
    for (const QRectF& rect : selected) {
        painter.drawRect(rect);
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!rubberBand.isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(40, 90, 200), 1, Qt::DashLine));
        painter.drawRect(rubberBand);
    }
    painter.restore();
}

} // namespace qof::app
