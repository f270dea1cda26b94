// Places windows' controls by their design positions in twips, converted with the
// screen's twips per pixel (1440 / its logical dpi; 15 at 96 dpi).
#pragma once

#include <QRect>
#include <QWidget>

namespace qof::widgets {

double twipsPorPixel(const QWidget* widget);
int pixels(const QWidget* widget, int twips);
// Moves `control` to (left, top) twips and, when width and height are given, sizes it.
void posicionar(QWidget* control, int left, int top, int width = 0, int height = 0);

} // namespace qof::widgets
