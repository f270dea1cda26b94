#include "qofview/app/Main.h"

#include "qofview/app/CommandLine.h"
#include "qofview/app/QtTranslations.h"
#include "qofview/app/frm_Visualizar.h"

namespace qof::app {

std::unique_ptr<frm_Visualizar>
Main(const QStringList& argumentsAfterProgram, qof::printing::Printers& printers,
     const QLocale& locale, std::function<void(const QString&, const QString&)> showMessage) {
    const CommandLine command = ParseCommandLine(argumentsAfterProgram, IdiomaPortugues(locale));
    installQtTranslation(command.lingua);
    QLocale::setDefault(interfaceLocale(command.lingua, locale));
    auto window = std::make_unique<frm_Visualizar>(printers, command.lingua);
    if (showMessage) {
        window->setMessageDisplay(std::move(showMessage));
    }
    window->show();
    // A name that cannot be opened shows the open error for it instead of an empty window.
    if (!command.fileName.isEmpty()) {
        window->IniciarArquivo(command.fileName);
    }
    return window;
}

} // namespace qof::app
