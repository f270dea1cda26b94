// The windows' design positions are twips; the screen has 1440 / its logical dpi twips a
// pixel (15 at 96 dpi).
#pragma once

class QWidget;

namespace qof::etiquetas {

int pixels(const QWidget* widget, int twips);
// Moves `control` to (left, top) twips and, when width and height are given, sizes it;
// otherwise it takes its natural size.
void posicionar(QWidget* control, int left, int top, int width = 0, int height = 0);
// Fixes the window's client area at `width` x `height` twips and centres it on its screen.
void dimensionarCentralizado(QWidget* janela, int width, int height);

} // namespace qof::etiquetas
