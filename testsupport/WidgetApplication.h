// The QApplication that widget tests outside QtTest need, made once for the whole test program.
#pragma once

#include "platform/gdi/GuiRuntime.h"

#include <QApplication>

namespace qof::testsupport {

// Creates the QApplication unless an application object exists already. It must come before
// anything else makes a QGuiApplication, and is never destroyed, like a program's.
inline void ensureWidgetApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    static int argc = 1;
    static char name[] = "qof-test";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    gdi::installFontSubstitutions();
}

} // namespace qof::testsupport
