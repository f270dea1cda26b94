#include "qofview/app/CommandLine.h"

#include "qofview/app/TextTable.h"

#include <optional>

namespace qof::app {
namespace {

std::optional<std::int16_t> linguaDaOpcao(const QString& argumento) {
    static constexpr struct {
        const char16_t* opcao;
        Lingua lingua;
    } kOpcoes[] = {
        {u"/l=eng", LinguaIngles}, {u"/l=esp", LinguaEspanhol}, {u"/l=fra", LinguaFrances}};
    for (const auto& opcao : kOpcoes) {
        if (argumento.compare(QStringView(opcao.opcao), Qt::CaseInsensitive) == 0) {
            return opcao.lingua;
        }
    }
    return std::nullopt;
}

} // namespace

std::int16_t IdiomaPortugues(const QLocale& locale) {
    const QStringList interfaceLanguages = locale.uiLanguages();
    const QLocale primeira =
        interfaceLanguages.isEmpty() ? locale : QLocale(interfaceLanguages.first());
    return primeira.language() == QLocale::Portuguese ? LinguaPortugues : LinguaIngles;
}

CommandLine ParseCommandLine(const QStringList& argumentsAfterProgram,
                             std::int16_t linguaDoLocale) {
    CommandLine resultado;
    resultado.lingua = linguaDoLocale;
    QStringList nome;
    for (const QString& argumento : argumentsAfterProgram) {
        if (argumento.compare(u"/p", Qt::CaseInsensitive) == 0) {
            continue;
        }
        if (const auto lingua = linguaDaOpcao(argumento)) {
            resultado.lingua = *lingua;
            continue;
        }
        nome << argumento;
    }
    resultado.fileName = nome.join(QLatin1Char(' ')).remove(QLatin1Char('"')).trimmed();
    return resultado;
}

} // namespace qof::app
