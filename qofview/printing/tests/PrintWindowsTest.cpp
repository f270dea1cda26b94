#include "platform/printing/MemoryCapabilities.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/app/TextTable.h"
#include "qofview/printing/ctk_AnmPrn.h"
#include "qofview/printing/frm_Configurar.h"
#include "qofview/printing/frm_Impressao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace qof::viewerprinting;

namespace {

// A report of `pages` pages whose drawing runs `onPage` (to act while the run is on).
class TestReport : public PrintableReport {
public:
    explicit TestReport(int pages) : m_pages(pages) {}
    std::function<void(int)> onPage;
    std::vector<int> drawn;
    std::int32_t StartPage() const override { return 1; }
    std::int32_t EndPage() const override { return m_pages; }
    void StartDoc(bool) override {}
    void PrintPage(qof::gdi::DrawingSurface&, std::int32_t page) override {
        drawn.push_back(page);
        if (onPage) {
            onPage(page);
        }
    }

private:
    int m_pages;
};

QImage frameOf(ctk_AnmPrn& control) {
    return control.grab().toImage();
}

} // namespace

class PrintWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void animatedPrinterStepsThroughNineFrames() {
        ctk_AnmPrn control;
        QCOMPARE(control.QuadroVisivel(), 1);
        QCOMPARE(control.size(), QSize(32, 32));
        const QImage first = frameOf(control);
        // The index starts at 0 although frame 1 is shown: the first step shows frame 1 again.
        QList<int> seen;
        for (int i = 0; i < 10; ++i) {
            control.Quadro();
            seen << control.QuadroVisivel();
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
        QCOMPARE(frameOf(control), first);
        control.Quadro(); // frame 2 differs from frame 1
        QVERIFY(frameOf(control) != first);

        control.setAnimar(true);
        QVERIFY(control.timerAtivo());
        QCOMPARE(control.intervalo(), 200);
        control.Quadro();
        QCOMPARE(control.QuadroVisivel(), 2);
        control.setAnimar(false);
        QVERIFY(!control.timerAtivo());

        control.resize(100, 50);
        QCOMPARE(control.size(), QSize(32, 32));
        QCOMPARE(ctk_AnmPrn::Tira().size(), QSize(288, 32));
        // No frame's picture is cut at the strip's top edge: the top row stays clear.
        for (int x = 0; x < ctk_AnmPrn::Tira().width(); ++x) {
            QCOMPARE(qAlpha(ctk_AnmPrn::Tira().pixel(x, 0)), 0);
        }
    }

    void progressWindowTakesItsTextsAndCancels() {
        frm_Impressao window;
        window.setLinguaInterface(qof::app::LinguaIngles);
        QCOMPARE(window.cmd_Cancela->text(), QString("Cancel"));
        QCOMPARE(window.cmd_Cancela->toolTip(), QString("Cancel Print"));
        QCOMPARE(window.lbl_Msg->text(), QString("Printing... Please, Wait."));

        TestReport report(5);
        qof::printing::MemoryPrinter printer("Laser");
        window.setArquivo(&report);
        window.setPageIni(0);
        window.setPageFin(0);
        window.setCopies(1);
        window.show();
        QString lineDuringPage2;
        bool closeRefused = false;
        report.onPage = [&](int page) {
            if (page == 2) {
                lineDuringPage2 = window.lbl_Msg->text();
                // A close attempt from outside while printing asks for cancellation.
                QCloseEvent close;
                QCoreApplication::sendEvent(&window, &close);
                closeRefused = !close.isAccepted();
            }
        };
        QCOMPARE(window.Imprimir(printer, "x.qof"), FimImpressao::Descartada);
        QCOMPARE(lineDuringPage2, QString("Printing... Page : 2 / 5"));
        QVERIFY(closeRefused);
        QVERIFY(window.isVisible());
        QCOMPARE(report.drawn, (std::vector<int>{1, 2}));
        QCOMPARE(printer.calls().back(), std::string("killDoc()"));
        QVERIFY(!window.EmAndamento());

        // Esc during a run cancels too; while idle it closes the window.
        report.drawn.clear();
        report.onPage = [&](int page) {
            if (page == 1) {
                QTest::keyClick(&window, Qt::Key_Escape);
            }
        };
        QCOMPARE(window.Imprimir(printer, "x.qof"), FimImpressao::Descartada);
        QCOMPARE(report.drawn, (std::vector<int>{1}));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    void setupDialogShowsTheDriversChoicesAndReturnsThem() {
        qof::printing::MemoryCapabilities spooler;
        qof::printing::MemoryDriver laser;
        laser.paperCodes = {1, 9};
        laser.paperNames = {"Letter", "A4"};
        laser.sourceCodes = {7, 257};
        laser.sourceNames = {"Auto", "Tray 1"};
        laser.resolutions = {{300, 300}, {600, 600}};
        laser.settings = qof::printing::DeviceSettings{2, 7, 600, 9};
        spooler.setDriver("Laser", laser);
        qof::printing::MemoryPrinters printers;
        printers.add("Office", "port:0");
        printers.add("Laser", "port:1");

        frm_Configurar dialog(printers, spooler);
        ConfiguracaoImpressao& d = dialog.Dados();
        d.PageFrom = 2;
        d.PageTo = 0;
        d.Copies = 1;
        d.DeviceName = "Laser";
        d.Orientation = 1;
        d.PaperBin = 7;
        d.PaperSize = 9;
        d.LinguaInterface = qof::app::LinguaIngles;
        dialog.Carregar();
        QCOMPARE(dialog.windowTitle(), QString("Print Setup"));
        QCOMPARE(dialog.lbl_Papel->text(), QString("Paper Size"));
        QCOMPARE(dialog.cmd_Cancela->text(), QString("Cancel"));
        QCOMPARE(dialog.cmb_Printers->currentText(), QString("Laser"));
        QCOMPARE(dialog.cmb_PrinterPapers->currentText(), QString("A4"));
        QVERIFY(!dialog.cmb_PrinterPapers->isEnabled());
        QVERIFY(!dialog.fra_Orientacao->isEnabled());
        QVERIFY(!dialog.opt_Pagina[2]->isEnabled());
        QVERIFY(dialog.opt_Pagina[1]->isChecked());
        QCOMPARE(dialog.txt_PaginaDe->text(), QString("2"));
        QVERIFY(dialog.opt_Qualidade[0]->isChecked());
        QVERIFY(dialog.opt_Cor[1]->isChecked());
        QVERIFY(dialog.img_Cor[1]->isVisibleTo(&dialog));
        QVERIFY(!dialog.img_Cor[0]->isVisibleTo(&dialog));

        dialog.show();
        QTimer::singleShot(0, [&] {
            dialog.opt_Cor[0]->click();
            dialog.txt_Copias->setText("3.5");
            dialog.opt_Qualidade[2]->click();
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        dialog.LoopEspera();
        QVERIFY(d.ResultOk);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(d.ColorMode, 1);
        QCOMPARE(d.Copies, std::int16_t{4});
        QCOMPARE(d.PrintQuality, 300);
        QCOMPARE(d.PageFrom, 2);
        QVERIFY(dialog.img_Cor[0]->isVisibleTo(&dialog));

        dialog.show();
        QTimer::singleShot(0, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        dialog.LoopEspera();
        QVERIFY(!d.ResultOk);
    }
};

QTEST_MAIN(PrintWindowsTest)
#include "PrintWindowsTest.moc"
