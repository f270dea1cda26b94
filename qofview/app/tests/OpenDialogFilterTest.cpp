// The open dialog's file filter and flags.
#include "qofview/app/OpenDialogFilter.h"

#include <QTest>

using namespace qof::app;

class OpenDialogFilterTest : public QObject {
    Q_OBJECT
private slots:
    void openDialogFilter_data();
    void openDialogFilter();
    void openDialogFlags();
};

void OpenDialogFilterTest::openDialogFilter_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("built");
    QTest::addColumn<QStringList>("pairs"); // description, pattern, ...
    QTest::newRow("English table text")
        << "QOF File|*.qof" << QString("QOF File") + QChar(0) + "*.qof" + QChar(0) + QChar(0)
        << QStringList{"QOF File", "*.qof"};
    QTest::newRow("a colon separates too")
        << "Report: QOF|*.qof"
        << QString("Report") + QChar(0) + " QOF" + QChar(0) + "*.qof" + QChar(0) + QChar(0)
        << QStringList{"Report", " QOF"};
    QTest::newRow("two pairs") << "A|*.a|B|*.b;*.c"
                               << QString("A") + QChar(0) + "*.a" + QChar(0) + "B" + QChar(0) +
                                      "*.b;*.c" + QChar(0) + QChar(0)
                               << QStringList{"A", "*.a", "B", "*.b;*.c"};
    QTest::newRow("empty") << "" << QString(2, QChar(0)) << QStringList{};
}

void OpenDialogFilterTest::openDialogFilter() {
    QFETCH(QString, filter);
    QFETCH(QStringList, pairs);
    const QString built = BuildFilter(filter);
    QTEST(built, "built");
    QStringList seen;
    for (const FilterPair& pair : FilterPairs(built)) {
        seen << pair.description << pair.pattern;
    }
    QCOMPARE(seen, pairs);
}

void OpenDialogFilterTest::openDialogFlags() {
    QCOMPARE(OpenDialogFlags(true, false, false, false, true, 0), 0x1000 | 0x200000);
    QCOMPARE(OpenDialogFlags(false, true, true, true, false, 0), 0x200 | 0x1 | 0x4);
    // The hook and template bits of the extra flags are dropped, others kept.
    QCOMPARE(OpenDialogFlags(false, false, false, false, false, 0x20 | 0x40 | 0x800), 0x800);
}

QTEST_GUILESS_MAIN(OpenDialogFilterTest)
#include "OpenDialogFilterTest.moc"
