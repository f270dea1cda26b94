#include "qofview/app/ApplicationTitle.h"

namespace qof::app {
namespace {

QString& titulo() {
    static QString valor = QStringLiteral("Leitor de Arquivos do Quorvane");
    return valor;
}

} // namespace

QString TituloAplicacao() {
    return titulo();
}

void DefinirTituloAplicacao(const QString& novo) {
    titulo() = novo;
}

} // namespace qof::app
