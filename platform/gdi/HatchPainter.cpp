#include "platform/gdi/HatchPainter.h"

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
    for (double d = std::floor(low / spacing) * spacing; d <= high; d += spacing) {
        const QPointF base = unitNormal * d + unit * along;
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
    const QRectF box = toDevice.map(area).boundingRect();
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
