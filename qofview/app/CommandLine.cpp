#include "qofview/app/CommandLine.h"

#include "qofview/app/TextTable.h"

namespace qof::app {
namespace {

const QString kOpcaoLingua = QStringLiteral(" /l=");
const QString kOpcaoImprimir = QStringLiteral("/p ");

std::int16_t linguaDoCodigo(const QString& codigo) {
    if (codigo.compare(u"eng", Qt::CaseInsensitive) == 0) {
        return LinguaIngles;
    }
    if (codigo.compare(u"esp", Qt::CaseInsensitive) == 0) {
        return LinguaEspanhol;
    }
    if (codigo.compare(u"fra", Qt::CaseInsensitive) == 0) {
        return LinguaFrances;
    }
    return LinguaPortugues;
}

} // namespace

QString JoinArguments(const QStringList& argumentsAfterProgram) {
    return argumentsAfterProgram.join(QLatin1Char(' '));
}

std::int16_t IdiomaPortugues(const QLocale& locale) {
    const QStringList interfaceLanguages = locale.uiLanguages();
    const QLocale primeira =
        interfaceLanguages.isEmpty() ? locale : QLocale(interfaceLanguages.first());
    return primeira.language() == QLocale::Portuguese ? LinguaPortugues : LinguaIngles;
}

CommandLine ParseCommandLine(const QString& text, std::int16_t linguaDoLocale) {
    QString resto = text.trimmed();
    resto.remove(QLatin1Char('"'));

    CommandLine resultado;
    const qsizetype lingua = resto.indexOf(kOpcaoLingua, 0, Qt::CaseInsensitive);
    if (lingua >= 0) {
        resultado.lingua = linguaDoCodigo(resto.mid(lingua + kOpcaoLingua.size(), 3));
        resto.remove(lingua, 7);
    } else {
        resultado.lingua = linguaDoLocale;
    }

    const qsizetype imprimir = resto.indexOf(kOpcaoImprimir, 0, Qt::CaseInsensitive);
    if (imprimir >= 0) {
        resto.remove(imprimir, kOpcaoImprimir.size());
    }
    resultado.fileName = resto;
    return resultado;
}

} // namespace qof::app
