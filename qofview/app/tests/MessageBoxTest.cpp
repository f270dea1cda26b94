// The viewer's message boxes under the offscreen platform: a short message under a long
// caption still leaves the caption room in the title bar.
#include "qofview/app/MessageBox.h"

#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace qof::app;

class MessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void boxIsAsWideAsItsCaption_data();
    void boxIsAsWideAsItsCaption();
};

void MessageBoxTest::boxIsAsWideAsItsCaption_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("application title, short error")
        << "Leitor de Arquivos do Quorvane" << QString::fromUtf8("Esse arquivo não é suportado");
    QTest::newRow("file name as title, one word") << "Relatorio_de_vendas_do_trimestre.qof"
                                                  << "Erro";
}

void MessageBoxTest::boxIsAsWideAsItsCaption() {
    QFETCH(QString, caption);
    QFETCH(QString, text);
    int shownWidth = 0;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        shownWidth = box->width();
        shownTitle = box->windowTitle();
        box->accept();
    });
    showCritical(nullptr, caption, text);
    QCOMPARE(shownTitle, caption);
    QVERIFY2(shownWidth >= captionWidth(caption), qPrintable(QString::number(shownWidth)));
    QVERIFY(captionWidth(caption) > QFontMetrics(QApplication::font()).horizontalAdvance(caption));
}

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
