// The viewer's command line and the interface language the locale gives.
#include "qofview/app/CommandLine.h"

#include "qofview/app/TextTable.h"

#include <QTest>

using namespace qof::app;

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data();
    void commandLine();
    void localeLanguage_data();
    void localeLanguage();
};

void CommandLineTest::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("localeLanguage");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("fileName");

    QTest::newRow("quoted path and /l=esp")
        << QStringList{"\"C:\\Relatorios\\Vendas.qof\"", "/l=esp"} << 1 << 2
        << "C:\\Relatorios\\Vendas.qof";
    QTest::newRow("/p before the quoted path")
        << QStringList{"/p", "\"C:\\Relatorios\\Vendas.qof\""} << 0 << 0
        << "C:\\Relatorios\\Vendas.qof";
    QTest::newRow("option first is not an option")
        << QStringList{"/l=eng", "x.qof"} << 0 << 0 << "/l=eng x.qof";
    QTest::newRow("unknown code means Portuguese")
        << QStringList{"x.qof", "/l=deu"} << 1 << 0 << "x.qof";
    QTest::newRow("/p last stays in the name")
        << QStringList{"x.qof", "/p"} << 1 << 1 << "x.qof /p";
    QTest::newRow("empty, English locale") << QStringList{} << 1 << 1 << "";
    QTest::newRow("empty, Portuguese locale") << QStringList{} << 0 << 0 << "";
    QTest::newRow("options case-blind, name keeps its case")
        << QStringList{"/P", "/home/Ana/Vendas.qof", "/L=FRA"} << 0 << 3 << "/home/Ana/Vendas.qof";
    QTest::newRow("short code cut at the end")
        << QStringList{"x.qof", "/l=en"} << 1 << 0 << "x.qof";
    QTest::newRow("name with a blank, code first")
        << QStringList{"\"/tmp/Meus Relatórios/a.qof\"", "/l=eng"} << 0 << 1
        << "/tmp/Meus Relatórios/a.qof";
}

void CommandLineTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, localeLanguage);
    QFETCH(int, language);
    QFETCH(QString, fileName);
    const CommandLine parsed =
        ParseCommandLine(JoinArguments(arguments), static_cast<std::int16_t>(localeLanguage));
    QCOMPARE(parsed.lingua, language);
    QCOMPARE(parsed.fileName, fileName);
}

void CommandLineTest::localeLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("Brazil") << "pt_BR" << 0;
    QTest::newRow("Portugal") << "pt_PT" << 0;
    QTest::newRow("English") << "en_US" << 1;
    QTest::newRow("Spanish") << "es_ES" << 1;
    QTest::newRow("French") << "fr_FR" << 1;
    QTest::newRow("German") << "de_DE" << 1;
}

void CommandLineTest::localeLanguage() {
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(IdiomaPortugues(QLocale(locale)), language);
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
