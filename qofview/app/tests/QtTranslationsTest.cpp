// Qt's own texts follow the interface language, and a later language replaces an earlier one.
#include "qofview/app/QtTranslations.h"

#include <QCoreApplication>
#include <QTest>

using namespace qof::app;

class QtTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void qtTextsInTheInterfaceLanguage_data();
    void qtTextsInTheInterfaceLanguage();
};

void QtTranslationsTest::qtTextsInTheInterfaceLanguage_data() {
    QTest::addColumn<int>("lingua");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("cancel"); // a message box button
    QTest::addColumn<QString>("lookIn"); // a label of Qt's open dialog
    QTest::newRow("Portuguese") << 0 << true << "Cancelar"
                                << "Procurar em:";
    QTest::newRow("English") << 1 << false << "Cancel"
                             << "Look in:";
    QTest::newRow("Spanish") << 2 << true << "Cancelar"
                             << "Ver en:";
    QTest::newRow("French") << 3 << true << "Annuler"
                            << "Voir dans :";
}

void QtTranslationsTest::qtTextsInTheInterfaceLanguage() {
    QFETCH(int, lingua);
    // Another language first: the one asked for must replace it.
    installQtTranslation(lingua == 3 ? 0 : 3);
    QTEST(installQtTranslation(static_cast<std::int16_t>(lingua)), "installed");
    QTEST(QCoreApplication::translate("QPlatformTheme", "Cancel"), "cancel");
    QTEST(QCoreApplication::translate("QFileDialog", "Look in:"), "lookIn");
}

QTEST_GUILESS_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
