#include "platform/widgets/TwipsLayout.h"

#include <QScreen>
#include <cmath>

namespace qof::widgets {

double twipsPorPixel(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

int pixels(const QWidget* widget, int twips) {
    return static_cast<int>(std::lround(twips / twipsPorPixel(widget)));
}

void posicionar(QWidget* control, int left, int top, int width, int height) {
    control->move(pixels(control, left), pixels(control, top));
    if (width > 0 && height > 0) {
        control->resize(pixels(control, width), pixels(control, height));
    } else {
        control->adjustSize();
    }
}

} // namespace qof::widgets
