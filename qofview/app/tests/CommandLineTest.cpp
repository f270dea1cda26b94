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
    void helpIsAskedByItsOwnArgument();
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
    QTest::newRow("options anywhere, case-blind")
        << QStringList{"/L=ENG", "x.qof", "/P"} << 0 << 1 << "x.qof";
    QTest::newRow("French and Spanish") << QStringList{"/l=fra", "a.qof"} << 1 << 3 << "a.qof";
    QTest::newRow("name keeps its case")
        << QStringList{"/P", "/home/Ana/Vendas.qof", "/l=Esp"} << 0 << 2 << "/home/Ana/Vendas.qof";
    QTest::newRow("folder named p with a blank")
        << QStringList{"/srv/reports/p dir/x.qof"} << 1 << 1 << "/srv/reports/p dir/x.qof";
    QTest::newRow("/p inside one argument is part of the name")
        << QStringList{"/tmp/a /p b.qof", "/p"} << 0 << 0 << "/tmp/a /p b.qof";
    QTest::newRow("name split into arguments at its blanks")
        << QStringList{"/tmp/Meus", "Relatórios/a.qof", "/l=eng"} << 0 << 1
        << "/tmp/Meus Relatórios/a.qof";
    QTest::newRow("other codes and near options are name text")
        << QStringList{"x.qof", "/l=deu", "/l=en", "/pp"} << 1 << 1 << "x.qof /l=deu /l=en /pp";
    QTest::newRow("options only") << QStringList{"/p", "/l=esp"} << 0 << 2 << "";
    QTest::newRow("empty, English locale") << QStringList{} << 1 << 1 << "";
    QTest::newRow("empty, Portuguese locale") << QStringList{} << 0 << 0 << "";
}

void CommandLineTest::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, localeLanguage);
    QFETCH(int, language);
    QFETCH(QString, fileName);
    const CommandLine parsed =
        ParseCommandLine(arguments, static_cast<std::int16_t>(localeLanguage));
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

void CommandLineTest::helpIsAskedByItsOwnArgument() {
    QVERIFY(asksForHelp({"--help"}));
    QVERIFY(asksForHelp({"x.qof", "-h", "/l=eng"}));
    QVERIFY(!asksForHelp({"--help.qof"}));
    QVERIFY(!asksForHelp({"/h"}));
    QVERIFY(usageText().startsWith("Usage: qofview [REPORT.qof] [/l=eng|/l=esp|/l=fra] [/p]\n"));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
