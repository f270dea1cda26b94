// Etiquetas: starts with the launcher; the program ends when it closes.
#include "Exemplos/Etiquetas/Conexao.h"
#include "Exemplos/Etiquetas/frmLaucher.h"
#include "engine/report/RunFolder.h"
#include "platform/gdi/GuiRuntime.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Etiquetas"));
    qof::gdi::installFontSubstitutions();
    // Report folders that an earlier run, killed with its preview open, left behind.
    qof::report::RunFolder::removeStale();
    // Qt's own texts (message box buttons) in Portuguese.
    QTranslator qt;
    if (qt.load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qt);
    }
    qof::etiquetas::frmLaucher launcher(qof::etiquetas::pastaPrograma());
    launcher.show();
    return QApplication::exec();
}
