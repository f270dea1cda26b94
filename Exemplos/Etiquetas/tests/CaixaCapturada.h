// Reads and closes the message boxes a window opens while an action runs, so that a test
// can check them without blocking.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace qof::etiquetas::testing {

struct CaixaLida {
    QMessageBox::Icon icone = QMessageBox::NoIcon;
    QString titulo;
    QString texto;
    // The window the box belongs to (it centres on it); null for a box of no window.
    QWidget* janela = nullptr;
};

// Runs `acao`; every modal message box opened meanwhile is read and answered with OK.
inline std::vector<CaixaLida> capturaCaixas(const std::function<void()>& acao) {
    std::vector<CaixaLida> lidas;
    QTimer vigia;
    vigia.setInterval(5);
    QObject::connect(&vigia, &QTimer::timeout, [&lidas] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (caixa != nullptr && caixa->isVisible()) {
            QWidget* dono = caixa->parentWidget();
            lidas.push_back({caixa->icon(), caixa->windowTitle(), caixa->text(),
                             dono != nullptr ? dono->window() : nullptr});
            caixa->done(QMessageBox::Ok);
        }
    });
    vigia.start();
    acao();
    vigia.stop();
    return lidas;
}

} // namespace qof::etiquetas::testing
