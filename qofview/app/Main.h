// Start-up of the viewer program.
#pragma once

#include <QLocale>
#include <QStringList>
#include <memory>

namespace qof::printing {
class Printers;
} // namespace qof::printing

namespace qof::app {

class frm_Visualizar;

// Reads the command line (the program's arguments after its name), fixes the interface
// language (the option, else `locale`), shows the viewer window and opens the named report when
// it can be read. The program runs until the returned window closes.
std::unique_ptr<frm_Visualizar> Main(const QStringList& argumentsAfterProgram,
                                     qof::printing::Printers& printers,
                                     const QLocale& locale = QLocale::system());

} // namespace qof::app
