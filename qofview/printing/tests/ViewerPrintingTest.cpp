// The viewer's print commands on in-memory printers, under the offscreen platform: the setup
// dialog's round trip into the print state, print runs with their pages, copies and job name,
// the viewer held while a job runs, cancel, and a page that fails.
#include "qofview/printing/ViewerPrinting.h"

#include "testsupport/NumberedReport.h"
#include "platform/printing/MemoryCapabilities.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/app/ApplicationTitle.h"
#include "qofview/app/PagePicture.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/printing/frm_Configurar.h"
#include "qofview/printing/frm_Impressao.h"
#include "qofview/reportfile/qvxFile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace qof::viewerprinting;
using qof::app::frm_Visualizar;
using qof::printing::MemoryPrinter;

namespace {

constexpr std::int16_t kLetter = 1;
constexpr std::int16_t kA4 = 9;
constexpr std::int16_t kTray2 = 258;

// Ends a setup dialog left open by a failed check, so that its wait ends.
struct DialogCloser {
    ViewerPrinting& printing;
    ~DialogCloser() {
        if (frm_Configurar* dialog = printing.setupDialog(); dialog && dialog->isVisible()) {
            dialog->reject();
        }
    }
};

struct PrintedText {
    int page = 0; // the N of "Página N"
    int x = 0;    // device pixels
};

// The texts the printer's last job drew, in order.
QList<PrintedText> printedTexts(const MemoryPrinter& printer) {
    QList<PrintedText> texts;
    if (printer.drawing() == nullptr) {
        return texts;
    }
    for (const auto& drawing : printer.drawing()->drawingsOf(qof::gdi::DrawingKind::Text)) {
        QString text;
        for (const auto& run : drawing.runs) {
            text += QString::fromStdU16String(run.text);
        }
        texts.push_back({text.section(' ', 1).toInt(), drawing.to.x});
    }
    return texts;
}

QList<int> printedPages(const MemoryPrinter& printer) {
    QList<int> pages;
    for (const PrintedText& text : printedTexts(printer)) {
        pages << text.page;
    }
    return pages;
}

} // namespace

class ViewerPrintingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void setupDialogRoundTrip();
    void closingTheViewerCancelsTheSetupDialog();
    void printRun_data();
    void printRun();
    void viewerIsHeldWhileAJobRuns();
    void cancelDiscardsTheJob();
    void failingPageLeavesTheViewerUsable();
    void repaintDuringTheJobKeepsPrinterMeasures();
    void reportRewrittenDuringTheJob();
    void noPrinterInstalled_data();
    void noPrinterInstalled();

private:
    void openReport(int pages, const QString& name = QStringLiteral("Tres.qof"));
    // Clicks cmd_Imprimir with `during` run at the job's first yield.
    void printWith(const std::function<void()>& during);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<qof::printing::MemoryPrinters> m_printers;
    std::unique_ptr<qof::printing::MemoryCapabilities> m_spooler;
    std::unique_ptr<frm_Visualizar> m_viewer;
    std::unique_ptr<ViewerPrinting> m_printing;
    QString m_path;
    QStringList m_messages;
};

void ViewerPrintingTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    m_printers = std::make_unique<qof::printing::MemoryPrinters>();
    m_printers->add("Office");
    MemoryPrinter& laser = m_printers->add("Laser");
    // Laser has Letter paper only and an unprintable corner of 100 x 50 pixels.
    laser.presetPaper(kLetter, 12240, 15840);
    laser.failOn("setPaperSize");
    laser.setPhysicalOffsets(100, 50);

    m_spooler = std::make_unique<qof::printing::MemoryCapabilities>();
    qof::printing::MemoryDriver office;
    office.paperCodes = {kA4, kLetter};
    office.paperNames = {"A4", "Letter"};
    office.sourceCodes = {7};
    office.sourceNames = {"Auto"};
    office.resolutions = {{300, 300}, {600, 600}};
    office.settings = qof::printing::DeviceSettings{2, 7, 600, kA4};
    m_spooler->setDriver("Office", office);
    qof::printing::MemoryDriver driver;
    driver.paperCodes = {kLetter};
    driver.paperNames = {"Letter"};
    driver.sourceCodes = {7, kTray2};
    driver.sourceNames = {"Auto", "Tray 2"};
    driver.resolutions = {{600, 600}, {300, 300}, {150, 150}};
    driver.settings = qof::printing::DeviceSettings{2, 7, 600, kLetter};
    m_spooler->setDriver("Laser", driver);

    m_viewer = std::make_unique<frm_Visualizar>(*m_printers, qof::app::LinguaIngles);
    m_viewer->setMessageDisplay([this](const QString& text, const QString& caption) {
        m_messages << caption + ": " + text;
    });
    m_printing = std::make_unique<ViewerPrinting>(*m_viewer, *m_printers, *m_spooler);
    m_viewer->show();
    m_messages.clear();
}

void ViewerPrintingTest::cleanup() {
    m_printing.reset();
    m_viewer.reset();
    m_spooler.reset();
    m_printers.reset();
    m_dir.reset();
}

void ViewerPrintingTest::openReport(int pages, const QString& name) {
    m_path = m_dir->filePath(name);
    qof::engine::writeNumberedReport(m_path.toStdString(), pages, "Office");
    m_viewer->IniciarArquivo(m_path);
    QVERIFY(m_viewer->reportOpen());
}

void ViewerPrintingTest::printWith(const std::function<void()>& during) {
    QTimer::singleShot(0, m_viewer.get(), during);
    m_viewer->cmd_Imprimir->click();
}

void ViewerPrintingTest::setupDialogRoundTrip() {
    openReport(5);
    const QSize a4Page = m_viewer->pic_Visualizar->size();
    qof::app::PrintState& state = m_viewer->printState();

    // Loaded from the print state (the whole report as a range); Laser chosen with pages 2 to
    // 4, 3 copies, black and white, tray 2 and draft quality.
    bool loaded = false;
    QTimer::singleShot(0, [&] {
        const DialogCloser closer{*m_printing};
        frm_Configurar* dialog = m_printing->setupDialog();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->parentWidget(), m_viewer.get());
        QVERIFY(dialog->isVisible() && !dialog->isModal());
        QCOMPARE(dialog->cmb_Printers->currentText(), QString("Office"));
        QVERIFY(dialog->opt_Pagina[1]->isChecked());
        QCOMPARE(dialog->txt_PaginaDe->text(), QString("1"));
        QCOMPARE(dialog->txt_PaginaAte->text(), QString("5"));
        QCOMPARE(dialog->txt_Copias->text(), QString("1"));
        QTest::keyClick(dialog->cmb_Printers, Qt::Key_Down);
        QCOMPARE(dialog->cmb_Printers->currentText(), QString("Laser"));
        dialog->txt_PaginaDe->clear();
        QTest::keyClicks(dialog->txt_PaginaDe, "2");
        dialog->txt_PaginaAte->clear();
        QTest::keyClicks(dialog->txt_PaginaAte, "4");
        dialog->opt_Cor[0]->click();
        QTest::keyClick(dialog->cmb_PrinterBins, Qt::Key_Down);
        QCOMPARE(dialog->cmb_PrinterBins->currentText(), QString("Tray 2"));
        dialog->opt_Qualidade[2]->click();
        dialog->txt_Copias->setText("3");
        loaded = true;
        dialog->cmd_Ok->click();
    });
    m_viewer->cmd_PropImp->click();
    QVERIFY(loaded);
    QVERIFY(m_printing->setupDialog() == nullptr);

    QCOMPARE(state.PrintDevice, std::string("Laser"));
    QVERIFY(state.PrinterChanged);
    QCOMPARE(state.PrintFrom, 2);
    QCOMPARE(state.PrintTo, 4);
    QCOMPARE(state.PrintCopies, std::int16_t{3});
    QCOMPARE(state.PrintColorMode, 1);
    QCOMPARE(state.PrintPaperBin, std::int32_t{kTray2});
    QCOMPARE(state.PrintQualityValue, 150);
    // Applied to the printer, margins measured, and the page laid out on Letter paper.
    QCOMPARE(m_printers->currentIndex(), 1);
    MemoryPrinter& laser = m_printers->printer(1);
    QCOMPARE(laser.colorMode(), std::int16_t{1});
    QCOMPARE(laser.paperBin(), kTray2);
    QCOMPARE(laser.printQuality(), std::int16_t{150});
    QCOMPARE(state.PrinterOffsetLeft, 240.0);
    QCOMPARE(m_viewer->reportFile()->PrintableLeft(), 240.0);
    const QSize letterPage = m_viewer->pic_Visualizar->size();
    QVERIFY(letterPage.width() > a4Page.width() && letterPage.height() < a4Page.height());

    // Cancelar changes nothing; the dialog shows what was accepted.
    QTimer::singleShot(0, [&] {
        const DialogCloser closer{*m_printing};
        frm_Configurar* dialog = m_printing->setupDialog();
        QCOMPARE(dialog->cmb_Printers->currentText(), QString("Laser"));
        QVERIFY(dialog->opt_Pagina[1]->isChecked());
        QCOMPARE(dialog->txt_PaginaDe->text(), QString("2"));
        QCOMPARE(dialog->txt_PaginaAte->text(), QString("4"));
        QCOMPARE(dialog->txt_Copias->text(), QString("3"));
        dialog->opt_Pagina[0]->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QVERIFY(!m_printing->DialogoImpressora());
    QCOMPARE(state.PrintFrom, 2);

    // Ok on the same printer: not a printer change.
    QTimer::singleShot(0, [&] { m_printing->setupDialog()->cmd_Ok->click(); });
    QVERIFY(m_printing->DialogoImpressora());
    QVERIFY(!state.PrinterChanged);
}

void ViewerPrintingTest::closingTheViewerCancelsTheSetupDialog() {
    openReport(2);
    QTimer::singleShot(0, [&] {
        const DialogCloser closer{*m_printing};
        QVERIFY(m_viewer->close());
        QVERIFY(!m_printing->setupDialog()->isVisible());
    });
    QVERIFY(!m_printing->DialogoImpressora());
    QVERIFY(!m_viewer->isVisible());
    QCOMPARE(m_viewer->printState().PrintDevice, std::string("Office"));
}

void ViewerPrintingTest::printRun_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("printerMaxCopies");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("printerCopies");
    QTest::addColumn<int>("copiesAfter");

    QTest::newRow("printer makes the copies")
        << 1 << 3 << 2 << 999 << QList<int>{1, 2, 3} << 3 << 2 << 1;
    QTest::newRow("window makes the copies")
        << 1 << 3 << 2 << 1 << QList<int>{1, 2, 3, 1, 2, 3} << 6 << 1 << 2;
    QTest::newRow("range within the report")
        << 2 << 3 << 1 << 999 << QList<int>{2, 3} << 2 << 1 << 1;
    QTest::newRow("0 to 0 is the whole report")
        << 0 << 0 << 1 << 999 << QList<int>{1, 2, 3} << 3 << 1 << 1;
    QTest::newRow("from after to prints nothing")
        << 7 << 5 << 1 << 999 << QList<int>{} << 1 << 1 << 1;
}

void ViewerPrintingTest::printRun() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, copies);
    QFETCH(int, printerMaxCopies);
    const QString longName = QStringLiteral("Relatorio de vendas do primeiro trimestre.qof");
    openReport(3, longName);
    MemoryPrinter& office = m_printers->printer(0);
    office.setCopiesRange(1, static_cast<std::int16_t>(printerMaxCopies));
    qof::app::PrintState& state = m_viewer->printState();
    state.PrintFrom = from;
    state.PrintTo = to;
    state.PrintCopies = static_cast<std::int16_t>(copies);

    QString caption;
    QString titleLabel;
    printWith([&] {
        caption = m_printing->progressWindow()->windowTitle();
        titleLabel = m_printing->progressWindow()->lbl_Titulo->text().remove(QChar(0x200B));
    });

    QTEST(printedPages(office), "pages");
    QTEST(office.pagesStarted(), "sheets");
    QVERIFY(office.jobEnded() && !office.jobKilled());
    QTEST(static_cast<int>(office.copies()), "printerCopies");
    QTEST(static_cast<int>(state.PrintCopies), "copiesAfter");
    QCOMPARE(office.jobName(), longName.left(40).toStdString());
    QCOMPARE(m_printing->lastRun(), std::optional(FimImpressao::Enviada));
    if (!printedPages(office).isEmpty()) {
        QCOMPARE(caption, QString("Office"));
        QCOMPARE(titleLabel, longName);
    }
    QVERIFY(!m_printing->progressWindow()->isVisible());
}

void ViewerPrintingTest::viewerIsHeldWhileAJobRuns() {
    openReport(3);
    const QSize size = m_viewer->size();
    qof::app::PrintState& state = m_viewer->printState();
    bool ran = false;
    printWith([&] {
        ran = true;
        QVERIFY(state.Imprimindo);
        QVERIFY(!m_viewer->pnl_Barra->isEnabled());
        QVERIFY(!m_viewer->pic_Fundo->isEnabled());
        QCOMPARE(qof::app::TituloAplicacao(), QString("Tres.qof"));
        QVERIFY(m_printing->progressWindow()->isVisible());
        QVERIFY(m_printing->progressWindow()->EmAndamento());
        // Commands, page keys, sizing, minimizing and closing do nothing.
        m_viewer->cmd_Imprimir->click();
        m_viewer->cmd_PropImp->click();
        QVERIFY(m_printing->setupDialog() == nullptr);
        QTest::keyClick(m_viewer.get(), Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(m_viewer->navigation().CurrentPage(), 1);
        m_viewer->resize(size + QSize(100, 100));
        QCOMPARE(m_viewer->size(), size);
        m_viewer->setWindowState(Qt::WindowMinimized);
        QVERIFY(!m_viewer->isMinimized());
        QVERIFY(!m_viewer->close());
        QVERIFY(m_viewer->isVisible());
    });
    QVERIFY(ran);
    QCOMPARE(printedPages(m_printers->printer(0)), (QList<int>{1, 2, 3}));

    QVERIFY(!state.Imprimindo);
    QVERIFY(m_viewer->pnl_Barra->isEnabled());
    QVERIFY(m_viewer->pic_Fundo->isEnabled());
    QCOMPARE(qof::app::TituloAplicacao(), QString("Tres.qof"));
    QVERIFY(!m_printing->progressWindow()->isVisible());
    QTest::keyClick(m_viewer.get(), Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(m_viewer->navigation().CurrentPage(), 2);
    m_viewer->resize(size + QSize(100, 100));
    QCOMPARE(m_viewer->size(), size + QSize(100, 100));
    QVERIFY(m_viewer->close());
}

void ViewerPrintingTest::cancelDiscardsTheJob() {
    openReport(5);
    printWith([&] { m_printing->progressWindow()->cmd_Cancela->click(); });
    const MemoryPrinter& office = m_printers->printer(0);
    // The request is read after the page being drawn when it came.
    QCOMPARE(printedPages(office), (QList<int>{1, 2}));
    QVERIFY(office.jobKilled() && !office.jobEnded());
    QCOMPARE(m_printing->lastRun(), std::optional(FimImpressao::Descartada));
    QVERIFY(!m_viewer->printState().Imprimindo);
    QVERIFY(m_viewer->pnl_Barra->isEnabled());
    QVERIFY(m_messages.isEmpty());
}

void ViewerPrintingTest::failingPageLeavesTheViewerUsable() {
    openReport(3);
    // The report goes away under the job: the next page raises the report's error.
    printWith([&] { m_viewer->reportFile()->CloseFile(); });
    const MemoryPrinter& office = m_printers->printer(0);
    QCOMPARE(m_printing->lastRun(), std::optional(FimImpressao::Falhou));
    QVERIFY(office.jobKilled() && !office.jobEnded());
    QVERIFY(!m_printing->progressWindow()->EmAndamento());
    QVERIFY(!m_printing->progressWindow()->isVisible());
    QVERIFY(!m_viewer->printState().Imprimindo);
    QVERIFY(m_viewer->pnl_Barra->isEnabled());
    QCOMPARE(m_messages.size(), 1);
    // Captioned with the application title, which now names the printed file.
    QVERIFY(m_messages[0].startsWith("Tres.qof: "));
    QVERIFY(m_viewer->close());
}

void ViewerPrintingTest::repaintDuringTheJobKeepsPrinterMeasures() {
    // Office's printable area starts 100 pixels in, so printer and screen measures differ.
    m_printers->printer(0).setPhysicalOffsets(100, 100);
    openReport(3);
    QImage duringJob;
    printWith([&] { duringJob = m_viewer->pic_Visualizar->grab().toImage(); });
    const QList<PrintedText> texts = printedTexts(m_printers->printer(0));
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts[1].x, texts[0].x);
    QCOMPARE(duringJob, m_viewer->pic_Visualizar->grab().toImage());
}

void ViewerPrintingTest::reportRewrittenDuringTheJob() {
    openReport(3);
    bool reloaded = true;
    printWith([&] {
        qof::engine::writeNumberedReport(m_path.toStdString(), 5, "Office");
        reloaded = m_viewer->RecarregarSeAlterado();
    });
    // The job prints the report it started with; the viewer reads the new one afterwards.
    QVERIFY(!reloaded);
    QCOMPARE(m_printing->lastRun(), std::optional(FimImpressao::Enviada));
    QCOMPARE(printedPages(m_printers->printer(0)), (QList<int>{1, 2, 3}));
    // Once the file has settled.
    QTRY_COMPARE_WITH_TIMEOUT(m_viewer->navigation().endPage(), 5, 10000);
}

void ViewerPrintingTest::noPrinterInstalled_data() {
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QString>("message");
    QTest::newRow("Portuguese") << 0 << "Nenhuma impressora está instalada.";
    QTest::newRow("English") << 1 << "No printer is installed.";
    QTest::newRow("French") << 3 << "Aucune imprimante n'est installée.";
}

void ViewerPrintingTest::noPrinterInstalled() {
    QFETCH(int, lingua);
    QFETCH(QString, message);
    // The stand-in printer of a machine without queues, in a viewer of the given language.
    qof::printing::MemoryPrinters none;
    const MemoryPrinter& standIn = none.add("Nenhuma impressora");
    frm_Visualizar viewer(none, static_cast<std::int16_t>(lingua));
    QStringList messages;
    viewer.setMessageDisplay([&](const QString& text, const QString&) { messages << text; });
    ViewerPrinting printing(viewer, none, *m_spooler);
    printing.setNoPrinterInstalled(true);
    viewer.show();
    const QString path = m_dir->filePath("Tres.qof");
    qof::engine::writeNumberedReport(path.toStdString(), 3, "Nenhuma impressora");
    viewer.IniciarArquivo(path);
    QVERIFY(viewer.reportOpen());

    viewer.cmd_Imprimir->click();
    QCOMPARE(messages, QStringList{message});
    QVERIFY(printing.progressWindow() == nullptr);
    QVERIFY(!printing.lastRun().has_value());
    QVERIFY(standIn.drawing() == nullptr);
    QVERIFY(!standIn.jobEnded());
    QVERIFY(viewer.pnl_Barra->isEnabled());
    // The page view goes on working on the stand-in's paper.
    viewer.cmd_Continua->click();
    QCOMPARE(viewer.lbl_Page->text(), QString("2/3"));
}

QTEST_MAIN(ViewerPrintingTest)
#include "ViewerPrintingTest.moc"
