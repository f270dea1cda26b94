// The application title: the caption of the program's message boxes. A print job replaces it
// with its document name while it runs. User-interface thread only.
#pragma once

#include <QString>

namespace qof::app {

QString TituloAplicacao();
void DefinirTituloAplicacao(const QString& titulo);

} // namespace qof::app
