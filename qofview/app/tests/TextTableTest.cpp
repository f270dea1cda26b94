// The compiled-in text table in every interface language.
#include "qofview/app/TextTable.h"

#include <QTest>

using namespace qof::app;

class TextTableTest : public QObject {
    Q_OBJECT
private slots:
    void textTableIsCompleteInEveryLanguage();
    void textTableTexts_data();
    void textTableTexts();
};

void TextTableTest::textTableIsCompleteInEveryLanguage() {
    for (int base = 2000; base <= 2630; base += 10) {
        for (int lingua = 0; lingua < 4; ++lingua) {
            QVERIFY2(!Texto(base + lingua).isEmpty(), qPrintable(QString::number(base + lingua)));
        }
        QVERIFY(Texto(base + 4).isEmpty());
    }
    QVERIFY(Texto(1990).isEmpty());
    QVERIFY(Texto(2640).isEmpty());
    QVERIFY(Texto(-2000).isEmpty());
}

void TextTableTest::textTableTexts_data() {
    QTest::addColumn<int>("base");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("filter") << 2000
                            << QStringList{"Arquivo QOF|*.qof", "QOF File|*.qof",
                                           "Archivo QOF|*.qof", "Fichier QOF|*.qof"};
    QTest::newRow("previous") << 2010
                              << QStringList{"Página anterior", "Previous Page", "Página anterior",
                                             "Página Antérieure"};
    QTest::newRow("fit to width") << 2080 << QStringList{"Pg.", "Fit", "Pg.", "Pg."};
    QTest::newRow("print setup") << 2100
                                 << QStringList{"Configurar Impressão", "Print Setup",
                                                "Disposición de la Impresión",
                                                "Configuration D'Impression"};
    QTest::newRow("page prefix keeps its blank")
        << 2170
        << QStringList{"Imprimindo... Página ", "Printing... Page ", "A Imprimir... Página ",
                       "À Imprimer... Page "};
    QTest::newRow("draft") << 2320 << QStringList{"Rascunho", "Draft", "Bosquejo", "Ébauche"};
    QTest::newRow("window title") << 2350
                                  << QStringList{"Arquivos QOF", "QOF Files", "Archivos QOF",
                                                 "Fichiers QOF"};
    QTest::newRow("close") << 2360 << QStringList{"Fechar", "Close", "Cerrar", "Fermer"};
    QTest::newRow("no printer installed")
        << 2370
        << QStringList{"Nenhuma impressora está instalada.", "No printer is installed.",
                       "No hay ninguna impresora instalada.", "Aucune imprimante n'est installée."};
}

void TextTableTest::textTableTexts() {
    QFETCH(int, base);
    QFETCH(QStringList, texts);
    for (int lingua = 0; lingua < 4; ++lingua) {
        QCOMPARE(Texto(static_cast<TextoBase>(base), static_cast<std::int16_t>(lingua)),
                 texts[lingua]);
    }
}

QTEST_GUILESS_MAIN(TextTableTest)
#include "TextTableTest.moc"
