// What the viewer's widget tests do to a window: show it active, with its message boxes
// collected as "CAPTION: TEXT" lines, and type keys into whatever has the focus.
#pragma once

#include "platform/printing/Printers.h"
#include "qofview/app/frm_Visualizar.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <memory>

namespace qof::app::testing {

inline std::unique_ptr<frm_Visualizar> showViewer(printing::Printers& printers, std::int16_t lingua,
                                                  QStringList& messages) {
    auto w = std::make_unique<frm_Visualizar>(printers, lingua);
    w->setMessageDisplay([&messages](const QString& text, const QString& caption) {
        messages << caption + ": " + text;
    });
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) {
        qWarning("window not active");
    }
    return w;
}

inline void pressOnFocus(frm_Visualizar& w, int key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &w, static_cast<Qt::Key>(key), modifiers);
}

} // namespace qof::app::testing
