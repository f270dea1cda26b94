#include "platform/gdi/HatchPainter.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace qof::gdi {
namespace {

// Lines of one direction across `box` (device coordinates): (dx, dy) is the direction, the
// lines are `spacing` apart along the normal and pass through multiples of it.
void drawFamily(QPainter& painter, const QRectF& box, QPointF direction, double spacing) {
    const QPointF normal(-direction.y(), direction.x());
    const double length = std::hypot(normal.x(), normal.y());
    const QPointF unitNormal = normal / length;
    const QPointF unit = direction / std::hypot(direction.x(), direction.y());
    double low = INFINITY;
    double high = -INFINITY;
    for (const QPointF corner :
         {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()}) {
        const double d = QPointF::dotProduct(corner, unitNormal);
        low = std::min(low, d);
        high = std::max(high, d);
    }
    const double reach = std::hypot(box.width(), box.height()) + spacing;
    const QPointF centre = box.center();
    const double along = QPointF::dotProduct(centre, unit);
    // Each line's offset from its own index, not a running sum: the lines of a clipped box fall
    // on exactly the pixels of the whole one.
    for (double k = std::floor(low / spacing); k * spacing <= high; ++k) {
        const QPointF base = unitNormal * (k * spacing) + unit * along;
        painter.drawLine(base - unit * reach, base + unit * reach);
    }
}

} // namespace

void paintHatch(QPainter& painter, const QPainterPath& area, HatchStyle style, QColor colour,
                double spacing, std::optional<QColor> background) {
    if (!(spacing > 0)) {
        return;
    }
    painter.save();
    if (background) {
        painter.fillPath(area, *background);
    }
    const QTransform toDevice = painter.transform();
    painter.setClipPath(area, Qt::IntersectClip);
    painter.resetTransform();
    QPen pen(colour);
    pen.setWidthF(1.0);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    // Only the part of the area that can show is hatched: a shape billions of pixels wide costs
    // no more lines than one the size of the device. A printer's unprintable margins lie at
    // negative coordinates, so the visible area reaches one device size beyond each edge.
    QRectF box = toDevice.map(area).boundingRect();
    if (const QPaintDevice* device = painter.device()) {
        const double w = device->width();
        const double h = device->height();
        box &= QRectF(-w, -h, 3 * w, 3 * h);
    }
    if (painter.hasClipping()) {
        box &= painter.clipBoundingRect();
    }
    if (box.isEmpty()) {
        painter.restore();
        return;
    }
    const bool horizontal = style == HatchStyle::Horizontal || style == HatchStyle::Cross;
    const bool vertical = style == HatchStyle::Vertical || style == HatchStyle::Cross;
    const bool downward =
        style == HatchStyle::DownwardDiagonal || style == HatchStyle::DiagonalCross;
    const bool upward = style == HatchStyle::UpwardDiagonal || style == HatchStyle::DiagonalCross;
    const double diagonal = spacing * std::sqrt(0.5); // diagonal lines `spacing` apart across
    if (horizontal) {
        drawFamily(painter, box, {1, 0}, spacing);
    }
    if (vertical) {
        drawFamily(painter, box, {0, 1}, spacing);
    }
    if (downward) {
        drawFamily(painter, box, {1, 1}, diagonal);
    }
    if (upward) {
        drawFamily(painter, box, {1, -1}, diagonal);
    }
    painter.restore();
}

} // namespace qof::gdi
