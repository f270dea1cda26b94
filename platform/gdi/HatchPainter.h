// Hatch fills drawn as lines, for devices whose paint engine draws pattern brushes at device
// resolution (PDF): there the 8-pixel pattern of the screen would shrink to a grey tint.
#pragma once

#include "platform/gdi/GdiTypes.h"

#include <QColor>
#include <optional>

class QPainter;
class QPainterPath;

namespace qof::gdi {

// Fills `area` (logical coordinates) with hatch lines `spacing` device pixels apart, anchored at
// the device origin as pattern brushes are; `background` fills the gaps first when given.
void paintHatch(QPainter& painter, const QPainterPath& area, HatchStyle style, QColor colour,
                double spacing, std::optional<QColor> background);

} // namespace qof::gdi
