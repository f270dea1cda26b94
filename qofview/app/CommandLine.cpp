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

bool asksForHelp(const QStringList& argumentsAfterProgram) {
    return argumentsAfterProgram.contains(QStringLiteral("--help")) ||
           argumentsAfterProgram.contains(QStringLiteral("-h"));
}

QString usageText() {
    return QStringLiteral(
        "Usage: qofview [REPORT.qof] [/l=eng|/l=esp|/l=fra] [/p]\n"
        "Shows the pages of a report file (.qof) and prints them.\n"
        "\n"
        "  REPORT.qof  the report to open; a name that cannot be opened says why\n"
        "  /l=eng, /l=esp, /l=fra\n"
        "              interface in English, Spanish or French; without it, Portuguese for a\n"
        "              Portuguese locale, else English\n"
        "  /p          accepted, no other effect\n"
        "  --help, -h  show this help and exit\n"
        "\n"
        "Keys beside the tool bar: Ctrl+F find (Enter, Shift+Enter, F3, Shift+F3), Shift+drag\n"
        "select, Ctrl+C copy, Ctrl+A select the page, Home / End first and last page,\n"
        "Ctrl+Shift+S save as PDF, HTML or workbook, Alt+Enter properties.\n");
}

} // namespace qof::app
