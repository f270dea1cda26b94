// The viewer's reading tools under the offscreen platform: the find bar, selection and copy,
// continuous reading, fit page, and the faults mended beside them (Escape in the zoom list, zoom
// steps from the fit entry, a report rewritten in two steps).
#include "qofview/app/ViewerReading.h"

#include "engine/reportwriter/ReportFileWriter.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/app/FindBar.h"
#include "qofview/app/PagePicture.h"
#include "qofview/app/ReportProperties.h"
#include "qofview/app/SaveAs.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/app/tests/ViewerWindowDriver.h"
#include "testsupport/PdfPages.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qof::app;
using namespace qof::engine;

namespace {

constexpr int kVertical = cScrollBars::Vertical;

// Four pages: a title, a row "Cidade / Situação" per page, and the words "em aberto" on pages 2
// and 4 only.
ReportFileWriter readingReport() {
    ReportFileWriter report;
    report.setFonts({"Arial"});
    for (int i = 1; i <= 4; ++i) {
        PageSpec& page = report.addPage();
        page.items.emplace_back(textAt(5000, 2000, u"Situação"));
        page.items.emplace_back(textAt(1440, 2000, u"Cidade"));
        page.items.emplace_back(textAt(1440, 1000, u"Relatório de Vendas"));
        if (i % 2 == 0) {
            page.items.emplace_back(textAt(1440, 12000, u"EM ABERTO"));
        }
    }
    return report;
}

} // namespace

class ViewerReadingTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void findGoesFromMatchToMatchAcrossPages_data();
    void findGoesFromMatchToMatchAcrossPages();
    void findBarTakesTypedKeysAndEscapeClosesIt();
    void findHighlightsTheMatchShown();
    void shiftDragSelectsAndCtrlCCopiesInReadingOrder();
    void pageDownAndUpReadOnAcrossPages();
    void fitPageShowsTheWholePageAndFollowsResizes();
    void zoomStepsFromTheFitEntry();
    void escapeClosesTheOpenZoomListFirst();
    void reportRewrittenInTwoStepsIsReadOnceComplete();
    void saveAsWritesThePdfAndCancelLeavesNothing();
    void saveAsAddsTheChosenFilterExtension();
    void propertiesInEachLanguage_data();
    void propertiesInEachLanguage();

private:
    std::unique_ptr<frm_Visualizar> open(std::int16_t lingua = 1);
    void press(frm_Visualizar& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<qof::printing::MemoryPrinters> m_printers;
    QString m_report;
    QStringList m_messages;
};

void ViewerReadingTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    m_printers = std::make_unique<qof::printing::MemoryPrinters>();
    m_printers->add("Memory");
    m_report = m_dir->filePath("Leitura.qof");
    readingReport().save(m_report.toStdString());
    m_messages.clear();
}

void ViewerReadingTest::cleanup() {
    m_printers.reset();
    m_dir.reset();
}

std::unique_ptr<frm_Visualizar> ViewerReadingTest::open(std::int16_t lingua) {
    auto w = testing::showViewer(*m_printers, lingua, m_messages);
    w->IniciarArquivo(m_report);
    return w;
}

void ViewerReadingTest::press(frm_Visualizar& w, int key, Qt::KeyboardModifiers modifiers) {
    testing::pressOnFocus(w, key, modifiers);
}

void ViewerReadingTest::findGoesFromMatchToMatchAcrossPages_data() {
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("none");
    QTest::newRow("Português") << 0 << "1 de 2"
                               << "2 de 2" << QString::fromUtf8("Não encontrado");
    QTest::newRow("English") << 1 << "1 of 2"
                             << "2 of 2"
                             << "Not found";
    QTest::newRow("Español") << 2 << "1 de 2"
                             << "2 de 2"
                             << "No encontrado";
    QTest::newRow("Français") << 3 << "1 sur 2"
                              << "2 sur 2"
                              << "Introuvable";
}

void ViewerReadingTest::findGoesFromMatchToMatchAcrossPages() {
    QFETCH(int, lingua);
    const auto w = open(static_cast<std::int16_t>(lingua));
    FindBar* bar = w->reading().findBar();
    QVERIFY(!bar->isVisible());
    press(*w, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), bar->edit());
    // The bar takes its room from the page area, along the bottom.
    QCOMPARE(w->pic_Fundo->geometry().bottom() + 1, bar->geometry().top());

    // Case and accents do not count.
    QTest::keyClicks(bar->edit(), "em Aberto");
    press(*w, Qt::Key_Return);
    QCOMPARE(w->navigation().CurrentPage(), 2);
    QTEST(bar->status()->text(), "first");
    press(*w, Qt::Key_Return);
    QCOMPARE(w->navigation().CurrentPage(), 4);
    QTEST(bar->status()->text(), "second");
    press(*w, Qt::Key_Return); // round the end
    QCOMPARE(w->navigation().CurrentPage(), 2);
    press(*w, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(w->navigation().CurrentPage(), 4);
    // F3 and Shift+F3 from the page, the bar keeping its words.
    w->pic_Fundo->setFocus();
    press(*w, Qt::Key_F3);
    QCOMPARE(w->navigation().CurrentPage(), 2);
    press(*w, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(w->navigation().CurrentPage(), 4);
    QTEST(bar->status()->text(), "second");

    press(*w, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(bar->edit(), "situacao pendente");
    press(*w, Qt::Key_Return);
    QTEST(bar->status()->text(), "none");
    QCOMPARE(w->navigation().CurrentPage(), 4);
}

void ViewerReadingTest::findBarTakesTypedKeysAndEscapeClosesIt() {
    const auto w = open();
    press(*w, Qt::Key_F, Qt::ControlModifier);
    QLineEdit* edit = w->reading().findBar()->edit();
    // P, + and - are the window's keys elsewhere; here they are typed.
    QTest::keyClicks(edit, "P+-a");
    QCOMPARE(edit->text(), QString("P+-a"));
    QVERIFY(!w->txt_Page->isVisible());
    QCOMPARE(w->cmb_Zoom->currentText(), QString("100%"));
    // Shift and Ctrl with the arrows select in the edit instead of turning pages.
    press(*w, Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(edit->hasSelectedText());
    press(*w, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w->navigation().CurrentPage(), 1);
    // The window's Ctrl commands still act.
    press(*w, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString("110%"));
    press(*w, Qt::Key_Escape);
    QVERIFY(!w->reading().findBar()->isVisible());
    QVERIFY(w->isVisible());
    // Escape on the window itself still closes it.
    press(*w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

void ViewerReadingTest::findHighlightsTheMatchShown() {
    const auto w = open();
    w->reading().findStep(true); // opens the bar, nothing to find yet
    QTest::keyClicks(w->reading().findBar()->edit(), "cidade");
    const QImage before = w->pic_Visualizar->grab().toImage();
    press(*w, Qt::Key_Return);
    const QImage found = w->pic_Visualizar->grab().toImage();
    // "Cidade" is at (1440, 2000) twips on a page with a 720-twip offset: pixel (144, 181)
    // inside its box at 100 %.
    const QPoint inside(150, 186);
    QCOMPARE(before.pixelColor(inside), QColor(Qt::white));
    QCOMPARE(found.pixelColor(inside), QColor(255, 150, 50));
    press(*w, Qt::Key_Escape);
    QCOMPARE(w->pic_Visualizar->grab().toImage().pixelColor(inside), QColor(Qt::white));
}

void ViewerReadingTest::shiftDragSelectsAndCtrlCCopiesInReadingOrder() {
    const auto w = open();
    QApplication::clipboard()->setText("before");
    w->pic_Fundo->setFocus();
    // A plain drag pans and selects nothing.
    QTest::mousePress(w->pic_Visualizar, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(w->pic_Visualizar, Qt::LeftButton, Qt::NoModifier, QPoint(500, 200));
    press(*w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("before"));

    // Shift+drag around the row "Cidade ... Situação" (2000 twips down, so 181 px with the
    // offset), right to left: both records, in reading order.
    QTest::mousePress(w->pic_Visualizar, Qt::LeftButton, Qt::ShiftModifier, QPoint(700, 170));
    QMouseEvent move(QEvent::MouseMove, QPointF(120, 200),
                     w->pic_Visualizar->mapToGlobal(QPointF(120, 200)), Qt::NoButton,
                     Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(w->pic_Visualizar, &move);
    QTest::mouseRelease(w->pic_Visualizar, Qt::LeftButton, Qt::ShiftModifier, QPoint(120, 200));
    QCOMPARE(w->reading().selectedText(), QString::fromUtf8("Cidade\nSituação\n"));
    press(*w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromUtf8("Cidade\nSituação\n"));

    // Ctrl+A: the whole page.
    press(*w, Qt::Key_A, Qt::ControlModifier);
    press(*w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QString::fromUtf8("Relatório de Vendas\nCidade\nSituação\n"));
    // Ctrl+C in the zoom box copies the box's text.
    w->cmb_Zoom->lineEdit()->setFocus();
    w->cmb_Zoom->lineEdit()->selectAll();
    press(*w, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("100%"));
    // Another page has no selection.
    w->pic_Fundo->setFocus();
    press(*w, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(w->reading().selectedText().isEmpty());
}

void ViewerReadingTest::pageDownAndUpReadOnAcrossPages() {
    const auto w = open();
    w->pic_Fundo->setFocus();
    const int bottom = [&] {
        for (int i = 0; i < 50 && w->navigation().CurrentPage() == 1; ++i) {
            const int before = w->scr_Move().Value(kVertical);
            press(*w, Qt::Key_PageDown);
            if (w->navigation().CurrentPage() == 1) {
                [&] { QVERIFY(w->scr_Move().Value(kVertical) > before); }();
            } else {
                return before;
            }
        }
        return -1;
    }();
    QVERIFY(bottom > 0);
    QCOMPARE(w->navigation().CurrentPage(), 2);
    QCOMPARE(w->scr_Move().Value(kVertical), 0);
    // At the top Page Up goes back to the bottom of the page before.
    press(*w, Qt::Key_PageUp);
    QCOMPARE(w->navigation().CurrentPage(), 1);
    QCOMPARE(w->scr_Move().Value(kVertical), bottom);
    press(*w, Qt::Key_End);
    QCOMPARE(w->navigation().CurrentPage(), 4);
    press(*w, Qt::Key_Home);
    QCOMPARE(w->navigation().CurrentPage(), 1);
    press(*w, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(w->navigation().CurrentPage(), 4);
    // The last page's bottom goes nowhere; Ctrl+Home is the first page.
    for (int i = 0; i < 50; ++i) {
        press(*w, Qt::Key_PageDown);
    }
    QCOMPARE(w->navigation().CurrentPage(), 4);
    press(*w, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(w->navigation().CurrentPage(), 1);
    QCOMPARE(w->lbl_Page->text(), QString("1/4"));
}

void ViewerReadingTest::fitPageShowsTheWholePageAndFollowsResizes() {
    const auto w = open();
    w->AjustarPagina();
    QWidget* view = w->pic_Fundo->viewport();
    const auto fits = [&] {
        return w->pic_Visualizar->height() + 12 <= view->height() &&
               w->pic_Visualizar->width() + 12 <= view->width() &&
               w->pic_Visualizar->height() + 12 > view->height() - 12;
    };
    QVERIFY(fits());
    QCOMPARE(w->cmb_Zoom->currentText(), QString::number(w->zoomInUse()) + "%");
    QVERIFY(!w->pic_Fundo->scrollBar(kVertical)->isVisible());
    w->resize(w->width(), w->height() - 100);
    QVERIFY(fits());
    // Another zoom ends it.
    w->cmb_Zoom->setCurrentIndex(2);
    emit w->cmb_Zoom->activated(2);
    QVERIFY(!w->fitPage());
    QCOMPARE(w->pic_Visualizar->width(), 794);
}

void ViewerReadingTest::zoomStepsFromTheFitEntry() {
    const auto w = open();
    w->AjustarLargura();
    QCOMPARE(w->cmb_Zoom->currentText(), QString("Fit"));
    const int fit = w->zoomInUse();
    QVERIFY(fit > 20);
    w->pic_Fundo->setFocus();
    press(*w, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString::number(fit + 10) + "%");
    QCOMPARE(w->zoomInUse(), fit + 10);
    w->AjustarLargura();
    press(*w, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString::number(fit - 10) + "%");
}

void ViewerReadingTest::escapeClosesTheOpenZoomListFirst() {
    const auto w = open();
    w->cmb_Zoom->setFocus();
    w->cmb_Zoom->showPopup();
    QTRY_VERIFY(w->cmb_Zoom->view()->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!w->cmb_Zoom->view()->isVisible());
    QVERIFY(w->isVisible());
    QCOMPARE(w->cmb_Zoom->currentText(), QString("100%"));
    press(*w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

void ViewerReadingTest::reportRewrittenInTwoStepsIsReadOnceComplete() {
    const auto w = open();
    w->IrParaPagina(3);
    const QImage shown = w->pic_Visualizar->grab().toImage();
    // A writer that rewrites the file in place: half, a pause, the rest.
    ReportFileWriter bigger = readingReport();
    bigger.addPage().items.emplace_back(textAt(1440, 1000, u"Quinta"));
    const std::string bytes = bigger.bytes();
    QFile file(m_report);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size() / 2));
    file.flush();
    QTest::qWait(300);
    QVERIFY(w->reportOpen());
    QCOMPARE(w->lbl_Page->text(), QString("3/4"));
    // Meanwhile what the window shows of the old page stays as it was.
    QVERIFY(w->pic_Visualizar->isFrozen());
    const QRect visible = w->pic_Visualizar->visibleRegion().boundingRect();
    QVERIFY(visible.height() > 200);
    QCOMPARE(w->pic_Visualizar->grab().toImage().copy(visible), shown.copy(visible));
    file.write(bytes.data() + bytes.size() / 2,
               static_cast<qint64>(bytes.size() - bytes.size() / 2));
    file.close();
    QTRY_COMPARE_WITH_TIMEOUT(w->navigation().endPage(), 5, 10000);
    QCOMPARE(w->lbl_Page->text(), QString("3/5"));
    QCOMPARE(w->notice(), QString("The file changed and was reloaded."));
    QVERIFY(m_messages.isEmpty());
}

void ViewerReadingTest::saveAsWritesThePdfAndCancelLeavesNothing() {
    const auto w = open(0);
    const QString pdf = m_dir->filePath("Leitura.pdf");
    QStringList progress;
    w->saveAs().onProgress = [&](int done, int total) {
        auto* window = w->findChild<QProgressDialog*>();
        progress << QString("%1/%2 %3").arg(done).arg(total).arg(window->labelText());
    };
    QVERIFY(w->saveAs().save(pdf));
    const auto pages = qof::testsupport::pdfPages(pdf.toStdString());
    QVERIFY2(pages.readable, pages.report.c_str());
    QCOMPARE(pages.count, 4);
    QCOMPARE(progress.first(), QString::fromUtf8("1/4 Salvando... Página : 2 / 4"));
    QCOMPARE(progress.last(), QString::fromUtf8("4/4 Salvando... Página : 4 / 4"));

    // Cancelar after the second page: the job is discarded, nothing is left.
    const QString cancelled = m_dir->filePath("Cancelado.pdf");
    w->saveAs().onProgress = [&](int done, int) {
        if (done == 2) {
            w->findChild<QProgressDialog*>()->cancel();
        }
    };
    QVERIFY(!w->saveAs().save(cancelled));
    QVERIFY(!QFile::exists(cancelled));
    QVERIFY(m_messages.isEmpty());
    // The report shown is untouched.
    QCOMPARE(w->lbl_Page->text(), QString("1/4"));
}

void ViewerReadingTest::saveAsAddsTheChosenFilterExtension() {
    const QStringList filters = saveFilters(1);
    QCOMPARE(filters, (QStringList{"PDF Document (*.pdf)", "HTML Page (*.html *.htm)",
                                   "Workbook (*.xlsx)"}));
    QCOMPARE(withFilterExtension("/t/a", filters[0], filters), QString("/t/a.pdf"));
    QCOMPARE(withFilterExtension("/t/a.HTM", filters[1], filters), QString("/t/a.HTM"));
    QCOMPARE(withFilterExtension("/t/a.b", filters[2], filters), QString("/t/a.b.xlsx"));
    // A typed extension of another kind wins over the filter shown.
    QCOMPARE(withFilterExtension("/t/a.xlsx", filters[0], filters), QString("/t/a.xlsx"));
    // The dialog's choice reaches the writer: a PDF the user named without extension.
    const auto w = open();
    w->saveAs().setSaveDialog(
        [this](QWidget*, const QStringList& offered, const QString& report, QString& chosen) {
            [&] { QCOMPARE(report, m_report); }();
            chosen = offered[0];
            return m_dir->filePath("Escolhido");
        });
    w->saveAs().run();
    QCOMPARE(qof::testsupport::pdfPages(m_dir->filePath("Escolhido.pdf").toStdString()).count, 4);
}

void ViewerReadingTest::propertiesInEachLanguage_data() {
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("Português") << 0
                               << QStringList{"Papel: 210,0 mm × 297,0 mm (9)",
                                              "Orientação: Retrato",
                                              "Margens: esquerda 12,7 mm, superior 12,7 mm, "
                                              "direita 12,7 mm, inferior 12,7 mm",
                                              "Páginas: 1 a 4 (4)",
                                              "Impressora: Sala 2",
                                              "Tamanho do arquivo: %1 bytes"};
    QTest::newRow("English") << 1
                             << QStringList{"Paper: 210.0 mm × 297.0 mm (9)",
                                            "Orientation: Portrait",
                                            "Margins: left 12.7 mm, top 12.7 mm, right 12.7 mm, "
                                            "bottom 12.7 mm",
                                            "Pages: 1 to 4 (4)",
                                            "Printer: Sala 2",
                                            "File size: %1 bytes"};
    QTest::newRow("Français") << 3
                              << QStringList{"Papier : 210,0 mm × 297,0 mm (9)",
                                             "Orientation : Portrait",
                                             "Marges : gauche 12,7 mm, haut 12,7 mm, droite "
                                             "12,7 mm, bas 12,7 mm",
                                             "Pages : 1 à 4 (4)",
                                             "Imprimante : Sala 2",
                                             "Taille du fichier : %1 octets"};
}

void ViewerReadingTest::propertiesInEachLanguage() {
    QFETCH(int, lingua);
    QFETCH(QStringList, rows);
    ReportFileWriter report = readingReport();
    report.deviceName = "Sala 2";
    report.save(m_report.toStdString());
    // Numbers as a reader of the language writes them.
    const QLocale locales[] = {QLocale(QLocale::Portuguese, QLocale::Brazil),
                               QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::Spanish, QLocale::Spain),
                               QLocale(QLocale::French, QLocale::France)};
    QLocale::setDefault(locales[lingua]);
    const auto w = open(static_cast<std::int16_t>(lingua));
    const qint64 bytes = QFileInfo(m_report).size();
    QStringList seen;
    for (const auto& [caption, value] :
         reportProperties(*w->reportFile(), bytes, static_cast<std::int16_t>(lingua))) {
        seen << caption + " " + value;
    }
    QLocale::setDefault(QLocale::system());
    rows.last() = rows.last().arg(locales[lingua].toString(bytes));
    QCOMPARE(seen, rows);
}

QTEST_MAIN(ViewerReadingTest)
#include "ViewerReadingTest.moc"
