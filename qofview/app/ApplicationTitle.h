// The application title: the caption of the program's message boxes. The print job replaces it
// with the report's file name and it keeps that value afterwards. User-interface thread only.
#pragma once

#include <QString>

namespace qofview::app {

QString TituloAplicacao();
void DefinirTituloAplicacao(const QString& titulo);

} // namespace qofview::app
