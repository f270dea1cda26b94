// Start-up of the viewer program.
#pragma once

#include <QLocale>
#include <QStringList>
#include <functional>
#include <memory>

namespace qof::printing {
class Printers;
} // namespace qof::printing

namespace qof::app {

class frm_Visualizar;

// Reads the command line (the program's arguments after its name), fixes the interface
// language (the option, else `locale`) and the application's locale to match, shows the viewer
// window and opens the named report, showing the open error when it cannot be read. The program
// runs until the returned window closes.
// `showMessage`, when set, takes the window's message boxes (tests).
std::unique_ptr<frm_Visualizar>
Main(const QStringList& argumentsAfterProgram, qof::printing::Printers& printers,
     const QLocale& locale = QLocale::system(),
     std::function<void(const QString& text, const QString& caption)> showMessage = {});

} // namespace qof::app
