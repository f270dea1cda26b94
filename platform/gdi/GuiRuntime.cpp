#include "platform/gdi/GuiRuntime.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qof::gdi {

void installFontSubstitutions() {
    static const char* const pairs[][2] = {
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
    };
    for (const auto& pair : pairs) {
        if (QFontInfo(QFont(pair[0])).family() != pair[1]) {
            QFont::insertSubstitution(pair[0], pair[1]);
        }
    }
}

void ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    static int argc = 1;
    static char name[] = "qof";
    static char* argv[] = {name, nullptr};
    // Never destroyed: it must outlive every painter and font of the process.
    new QGuiApplication(argc, argv);
    installFontSubstitutions();
}

} // namespace qof::gdi
