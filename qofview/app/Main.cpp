#include "qofview/app/Main.h"

#include "qofview/app/CommandLine.h"
#include "qofview/app/QtTranslations.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/reportfile/Projeto.h"

namespace qof::app {

std::unique_ptr<frm_Visualizar> Main(const QStringList& argumentsAfterProgram,
                                     qof::printing::Printers& printers, const QLocale& locale) {
    const CommandLine command = ParseCommandLine(argumentsAfterProgram, IdiomaPortugues(locale));
    installQtTranslation(command.lingua);
    auto window = std::make_unique<frm_Visualizar>(printers, command.lingua);
    window->show();
    if (!command.fileName.isEmpty() &&
        qof::reportfile::ArquivoExiste(command.fileName.toStdString())) {
        window->IniciarArquivo(command.fileName);
    }
    return window;
}

} // namespace qof::app
