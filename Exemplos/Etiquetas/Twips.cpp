#include "Exemplos/Etiquetas/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace qof::etiquetas {

namespace {

double twipsPorPixel(const QWidget* widget) {
    const QScreen* screen = widget->screen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

} // namespace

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

void dimensionarCentralizado(QWidget* janela, int width, int height) {
    janela->setFixedSize(pixels(janela, width), pixels(janela, height));
    const QScreen* screen =
        janela->screen() != nullptr ? janela->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        janela->move(area.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
}

} // namespace qof::etiquetas
