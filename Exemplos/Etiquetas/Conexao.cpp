#include "Exemplos/Etiquetas/Conexao.h"

#include <QCoreApplication>

namespace qof::etiquetas {

QString pastaPrograma() {
    return QCoreApplication::applicationDirPath();
}

std::string conexao(const QString& pasta) {
    QString fonte = pasta + QStringLiteral("\\..\\Exemplo.db");
    if (fonte.contains(u';') || fonte.contains(u'"') || fonte.contains(u'\'')) {
        fonte = u'"' + fonte.replace(u'"', QStringLiteral("\"\"")) + u'"';
    }
    return "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" +
           fonte.toStdString();
}

} // namespace qof::etiquetas
