#include "Exemplos/Etiquetas/Twips.h"

#include "platform/widgets/TwipsLayout.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace qof::etiquetas {

void dimensionarCentralizado(QWidget* janela, int width, int height) {
    janela->setFixedSize(widgets::pixels(janela, width), widgets::pixels(janela, height));
    const QScreen* screen =
        janela->screen() != nullptr ? janela->screen() : QGuiApplication::primaryScreen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        janela->move(area.center() - QPoint(janela->width() / 2, janela->height() / 2));
    }
}

} // namespace qof::etiquetas
