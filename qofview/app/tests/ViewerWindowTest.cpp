// The viewer window under the offscreen platform: start-up, geometry, texts, opening reports,
// zoom, scroll bars, navigation, page entry, keys, dragging and the open dialog.
#include "platform/printing/MemoryPrinters.h"
#include "qofview/app/Main.h"
#include "qofview/app/OpenDialog.h"
#include "qofview/app/PagePicture.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/ViewerSettings.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/app/tests/ViewerWindowDriver.h"
#include "testsupport/NumberedReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMoveEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace qof::app;
using qof::engine::writeNumberedReport;

namespace {

constexpr int kVertical = cScrollBars::Vertical;
constexpr int kHorizontal = cScrollBars::Horizontal;

QRect workArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

class ViewerWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textsInEachLanguage_data();
    void textsInEachLanguage();
    void firstRunFillsWorkArea();
    void storedGeometry_data();
    void storedGeometry();
    void springsBackToMinimumSize();
    void maximizingFillsWorkAreaInstead();
    void closingStoresGeometryAndZoom();
    void geometryKeptOverThreeStartUps();
    void openingShowsFirstPage();
    void zoomListEntries();
    void scrollBarsAndMaxima();
    void zoomBox_data();
    void zoomBox();
    void typedZoomSurvivesFocusLoss();
    void navigationOfTwelvePages();
    void pageEntry_data();
    void pageEntry();
    void pageEntryTakesPageOnFocusLoss();
    void keysConsumedAndPassedOn();
    void scrollKeysAndWheel();
    void desktopShortcuts();
    void desktopWheel();
    void focusStartsOffTheButtons();
    void droppedReportOpens();
    void wheelOverTheBars_data();
    void wheelOverTheBars();
    void dragStopsAtRangeEnd();
    void failedOpenAfterGoodOne();
    void reportChangedOnDisk_data();
    void reportChangedOnDisk();
    void reportBecameUnreadable();
    void openButtonPassesItsOptions();
    void openDialogAddsExtensionAndCancelClears();
    void openDialogReadOnlyBoxInTheInterfaceLanguage();
    void mainOpensNamedReport_data();
    void mainOpensNamedReport();
    void pagePaintsSheetAndText();
    void edgeSurvivesHalfSize();

private:
    std::unique_ptr<frm_Visualizar> showWindow(std::int16_t lingua = 1);
    // Types a key where the window's focus is.
    void press(frm_Visualizar& w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void openTwelve(frm_Visualizar& w);
    // Replaces the open dialog by one that counts its calls in `count` and is cancelled.
    static void countOpenDialogs(frm_Visualizar& w, int& count);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<qof::printing::MemoryPrinters> m_printers;
    QString m_twelve;
    QStringList m_messages;
};

void ViewerWindowTest::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir->path());
    m_printers = std::make_unique<qof::printing::MemoryPrinters>();
    m_printers->add("Memory");
    m_twelve = m_dir->filePath("Doze.qof");
    writeNumberedReport(m_twelve.toStdString(), 12);
    m_messages.clear();
}

void ViewerWindowTest::cleanup() {
    m_printers.reset();
    m_dir.reset();
}

std::unique_ptr<frm_Visualizar> ViewerWindowTest::showWindow(std::int16_t lingua) {
    auto w = testing::showViewer(*m_printers, lingua, m_messages);
    return w;
}

void ViewerWindowTest::press(frm_Visualizar& w, int key, Qt::KeyboardModifiers modifiers) {
    testing::pressOnFocus(w, key, modifiers);
}

void ViewerWindowTest::openTwelve(frm_Visualizar& w) {
    w.IniciarArquivo(m_twelve);
    QVERIFY(w.reportOpen());
}

void ViewerWindowTest::countOpenDialogs(frm_Visualizar& w, int& count) {
    w.setOpenDialog([&count](QString&, QString&, bool, bool, bool&, bool, const QString&,
                             std::int32_t&, const QString&, const QString&, const QString&,
                             QWidget*, bool, std::int32_t&) {
        ++count;
        return false;
    });
}

void ViewerWindowTest::textsInEachLanguage_data() {
    QTest::addColumn<int>("lingua");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("fit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("previous");
    QTest::newRow("Portuguese") << 0 << "Fechar"
                                << "Pg."
                                << "Arquivos QOF"
                                << "Página anterior";
    QTest::newRow("English") << 1 << "Close"
                             << "Fit"
                             << "QOF Files"
                             << "Previous Page";
    QTest::newRow("Spanish") << 2 << "Cerrar"
                             << "Pg."
                             << "Archivos QOF"
                             << "Página anterior";
    QTest::newRow("French") << 3 << "Fermer"
                            << "Pg."
                            << "Fichiers QOF"
                            << "Página Antérieure";
}

void ViewerWindowTest::textsInEachLanguage() {
    QFETCH(int, lingua);
    const auto w = showWindow(static_cast<std::int16_t>(lingua));
    QTEST(w->cmd_Cancela->text(), "close");
    QTEST(w->cmb_Zoom->itemText(6), "fit");
    QTEST(w->windowTitle(), "title");
    QTEST(w->cmd_Volta->toolTip(), "previous");
    QVERIFY(w->cmd_Cancela->toolTip().isEmpty());
    QCOMPARE(w->cmb_Zoom->count(), 7);
    QCOMPARE(w->cmb_Zoom->itemText(1), QString("75%"));
}

void ViewerWindowTest::firstRunFillsWorkArea() {
    const auto w = showWindow();
    QCOMPARE(w->frameGeometry(), workArea());
    QCOMPARE(w->cmb_Zoom->currentIndex(), 2);
    QVERIFY(!w->pic_Fundo->isVisible());
    for (QPushButton* b : {w->cmd_Primeira, w->cmd_Volta, w->cmd_Continua, w->cmd_Ultima}) {
        QVERIFY(!b->isEnabled());
    }
    QCOMPARE(w->pnl_Barra->height(), 27);
    // The bar's two bottom rows are its shadow lines: the dark shadow above the button shadow.
    const QImage bar = w->pnl_Barra->grab().toImage();
    QCOMPARE(bar.pixel(300, 25), w->palette().color(QPalette::Shadow).rgb());
    QCOMPARE(bar.pixel(300, 26), w->palette().color(QPalette::Dark).rgb());
}

void ViewerWindowTest::storedGeometry_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<bool>("used");
    QTest::newRow("on the screen") << "1500"
                                   << "750"
                                   << "9000"
                                   << "6000" << true;
    QTest::newRow("off the right edge") << "9000"
                                        << "750"
                                        << "9000"
                                        << "6000" << false;
    QTest::newRow("negative left") << "-15"
                                   << "750"
                                   << "9000"
                                   << "6000" << false;
    QTest::newRow("zero width") << "1500"
                                << "750"
                                << "0"
                                << "6000" << false;
    QTest::newRow("negative height") << "1500"
                                     << "750"
                                     << "9000"
                                     << "-600" << false;
    QTest::newRow("not a number") << "1500"
                                  << "abc"
                                  << "9000"
                                  << "6000" << true;
}

void ViewerWindowTest::storedGeometry() {
    QFETCH(QString, left);
    QFETCH(QString, top);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(bool, used);
    ViewerSettings settings;
    settings.setText(SettingKey::Left, left);
    settings.setText(SettingKey::Top, top);
    settings.setText(SettingKey::Width, width);
    settings.setText(SettingKey::Height, height);
    const auto w = showWindow();
    if (used) {
        const int topPx = static_cast<int>(settings.number(SettingKey::Top)) / 15;
        QCOMPARE(w->frameGeometry(), QRect(100, topPx, 600, 400));
    } else {
        QCOMPARE(w->frameGeometry(), workArea());
    }
}

void ViewerWindowTest::springsBackToMinimumSize() {
    const auto w = showWindow();
    w->resize(300, 200);
    QTRY_COMPARE(w->frameGeometry().size(), QSize(532, 331));
    QCOMPARE(w->pic_Fundo->geometry(), QRect(0, 27, w->width(), w->height() - 27));
}

void ViewerWindowTest::maximizingFillsWorkAreaInstead() {
    const auto w = showWindow();
    w->setGeometry(50, 50, 600, 400);
    w->showMaximized();
    QTRY_VERIFY(!w->isMaximized());
    QTRY_COMPARE(w->frameGeometry(), workArea());
}

void ViewerWindowTest::closingStoresGeometryAndZoom() {
    QRect outer;
    {
        const auto w = showWindow();
        w->move(30, 40);
        w->resize(600, 400);
        QTRY_COMPARE(w->frameGeometry().topLeft(), QPoint(30, 40));
        outer = w->frameGeometry();
        w->cmb_Zoom->setCurrentIndex(4);
        QVERIFY(w->close());
    }
    ViewerSettings settings;
    QCOMPARE(settings.text(SettingKey::Left), QString("450"));
    QCOMPARE(settings.text(SettingKey::Top), QString("600"));
    QCOMPARE(settings.text(SettingKey::Width), QString::number(outer.width() * 15));
    QCOMPARE(settings.text(SettingKey::Height), QString::number(outer.height() * 15));
    QCOMPARE(settings.text(SettingKey::Zoom), QString("4"));

    const auto again = showWindow();
    QCOMPARE(again->frameGeometry(), outer);
    QCOMPARE(again->cmb_Zoom->currentIndex(), 4);
}

void ViewerWindowTest::geometryKeptOverThreeStartUps() {
    // An X11 window manager frames the window after it is shown: until then the window system
    // reports no frame; the frame's arrival moves the client inside it.
    const QSize frame(2, 26);
    QList<QRect> outers;
    for (int run = 0; run < 3; ++run) {
        frm_Visualizar w(*m_printers, 1);
        bool framed = false;
        w.setFrameMeasure([&] { return framed ? frame : QSize(0, 0); });
        w.show();
        framed = true;
        QMoveEvent framing(w.pos(), w.pos());
        QApplication::sendEvent(&w, &framing);
        outers << w.outerGeometry();
        QVERIFY(w.close());
    }
    // The first run fills the work area with the frame, and no later run grows.
    QCOMPARE(outers[0], workArea());
    QCOMPARE(outers[1], outers[0]);
    QCOMPARE(outers[2], outers[0]);
    ViewerSettings settings;
    QCOMPARE(settings.number(SettingKey::Height), workArea().height() * 15.0);
}

void ViewerWindowTest::openingShowsFirstPage() {
    const auto w = showWindow();
    openTwelve(*w);
    QCOMPARE(w->windowTitle(), "QOF Files -> " + m_twelve);
    QCOMPARE(w->lbl_Page->text(), QString("1/12"));
    QVERIFY(w->pic_Fundo->isVisible());
    QVERIFY(w->pic_Visualizar->isVisible());
    // A4 on the in-memory printer: 11906 x 16838 twips at 15 twips per pixel.
    QCOMPARE(w->pic_Visualizar->size(), QSize(794, 1123));
    QCOMPARE(w->printState().PrintFrom, 1);
    QCOMPARE(w->printState().PrintTo, 12);
    QCOMPARE(w->printState().PrintDevice, std::string("Memory"));
}

void ViewerWindowTest::zoomListEntries() {
    const auto w = showWindow();
    openTwelve(*w);
    w->cmb_Zoom->setCurrentIndex(1);
    emit w->cmb_Zoom->activated(1);
    QCOMPARE(w->pic_Visualizar->width(), 529);

    w->cmb_Zoom->setCurrentIndex(6);
    emit w->cmb_Zoom->activated(6);
    const int background = w->pic_Fundo->viewport()->width();
    QCOMPARE(w->pic_Visualizar->width(), background - 12 - w->VScrollWidth());
}

void ViewerWindowTest::scrollBarsAndMaxima() {
    const auto w = showWindow();
    openTwelve(*w);
    QScrollBar* hbar = w->pic_Fundo->scrollBar(kHorizontal);
    QScrollBar* vbar = w->pic_Fundo->scrollBar(kVertical);

    w->cmb_Zoom->setCurrentIndex(0); // 50%: 397 x 562 fits
    emit w->cmb_Zoom->activated(0);
    QVERIFY(!hbar->isVisible() && !vbar->isVisible());
    QCOMPARE(w->pic_Visualizar->pos(), QPoint(6, 6));
    const QSize background = w->pic_Fundo->viewport()->size();

    w->cmb_Zoom->setCurrentIndex(5); // 200%: 1588 x 2246
    emit w->cmb_Zoom->activated(5);
    QVERIFY(hbar->isVisible() && vbar->isVisible());
    const int vsw = w->VScrollWidth();
    cScrollBars& bars = w->scr_Move();
    // Both maxima grow by the bar width; Max as read holds one page more than written.
    QCOMPARE(bars.Max(kHorizontal) - bars.LargeChange(kHorizontal),
             1588 + 12 - background.width() + vsw);
    QCOMPARE(bars.Max(kVertical) - bars.LargeChange(kVertical),
             2246 + 12 - background.height() + vsw);
    QCOMPARE(bars.LargeChange(kVertical), 400);
    QCOMPARE(bars.SmallChange(kVertical), 20);

    // Scrolled to the end, a taller window shortens the range: the page follows the value.
    bars.setValue(kVertical, bars.Max(kVertical));
    const int innerHeight = w->pic_Fundo->viewport()->height();
    w->resize(w->width(), w->height() + 200);
    QTRY_COMPARE(w->pic_Fundo->viewport()->height(), innerHeight + 200);
    QCOMPARE(w->pic_Visualizar->pos(),
             QPoint(6 - bars.Value(kHorizontal), 6 - bars.Value(kVertical)));
}

void ViewerWindowTest::zoomBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("step"); // 0 Enter, 1 +, -1 -
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("5") << "5" << 0 << "10%" << 79;
    QTest::newRow("1000") << "1000" << 0 << "800%" << 6352;
    QTest::newRow("12.5") << "12.5" << 0 << "12%" << 95;
    QTest::newRow("40000") << "40000" << 0 << "10%" << 79;
    QTest::newRow("75") << "75" << 0 << "75%" << 596;
    // A text without a number steps from the zoom in use, 100 % here.
    QTest::newRow("fit text then +") << "Pg." << 1 << "110%" << 873;
    QTest::newRow("fit text then -") << "Pg." << -1 << "90%" << 715;
    QTest::newRow("15 then -") << "15" << -1 << "15" << 794;
    QTest::newRow("790 then +") << "790" << 1 << "800%" << 6352;
}

void ViewerWindowTest::zoomBox() {
    QFETCH(QString, typed);
    QFETCH(int, step);
    const auto w = showWindow();
    openTwelve(*w);
    QLineEdit* edit = w->cmb_Zoom->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QCOMPARE(w->cmb_Zoom->currentIndex(), -1);
    if (step == 0) {
        press(*w, Qt::Key_Return);
    } else {
        press(*w, step > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::KeypadModifier);
    }
    QTEST(w->cmb_Zoom->currentText(), "text");
    QTEST(w->pic_Visualizar->width(), "width");
}

void ViewerWindowTest::typedZoomSurvivesFocusLoss() {
    const auto w = showWindow();
    openTwelve(*w);
    QLineEdit* edit = w->cmb_Zoom->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "75");
    press(*w, Qt::Key_Return);
    QCOMPARE(w->pic_Visualizar->width(), 596);
    // Enter again without a change applies nothing; leaving the box does not pick "75%".
    w->pic_Visualizar->resize(10, 10);
    press(*w, Qt::Key_Return);
    QCOMPARE(w->pic_Visualizar->width(), 10);
    w->cmd_Cancela->setFocus();
    QCOMPARE(w->cmb_Zoom->currentIndex(), -1);
    w->resize(w->width() + 20, w->height());
    QTRY_COMPARE(w->pic_Visualizar->width(), 596);
}

void ViewerWindowTest::navigationOfTwelvePages() {
    const auto w = showWindow();
    openTwelve(*w);
    QVERIFY(!w->cmd_Primeira->isEnabled() && !w->cmd_Volta->isEnabled());
    QVERIFY(w->cmd_Continua->isEnabled() && w->cmd_Ultima->isEnabled());

    QTest::mouseClick(w->cmd_Continua, Qt::LeftButton);
    QCOMPARE(w->lbl_Page->text(), QString("2/12"));
    QVERIFY(w->cmd_Primeira->isEnabled() && w->cmd_Volta->isEnabled());

    press(*w, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(w->lbl_Page->text(), QString("12/12"));
    QVERIFY(!w->cmd_Continua->isEnabled() && !w->cmd_Ultima->isEnabled());
    press(*w, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w->navigation().CurrentPage(), 12);

    press(*w, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(w->lbl_Page->text(), QString("11/12"));
    press(*w, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(w->lbl_Page->text(), QString("1/12"));
    QTest::mouseClick(w->cmd_Ultima, Qt::LeftButton);
    QCOMPARE(w->navigation().ShownPage(), 12);
    QTest::mouseClick(w->cmd_Primeira, Qt::LeftButton);
    QCOMPARE(w->navigation().ShownPage(), 1);
}

void ViewerWindowTest::pageEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("label");
    QTest::newRow("7") << "7"
                       << "7/12";
    QTest::newRow("0") << "0"
                       << "3/12";
    QTest::newRow("13") << "13"
                        << "3/12";
    QTest::newRow("abc") << "abc"
                         << "3/12";
    QTest::newRow("6.5 to even") << "6.5"
                                 << "6/12";
    QTest::newRow("beyond 32 bits") << "99999999999"
                                    << "3/12";
}

void ViewerWindowTest::pageEntry() {
    QFETCH(QString, typed);
    const auto w = showWindow();
    openTwelve(*w);
    w->IrParaPagina(3);
    press(*w, Qt::Key_P);
    QVERIFY(w->txt_Page->isVisible());
    QCOMPARE(w->txt_Page->selectedText(), QString("3"));
    QVERIFY(w->txt_Page->hasFocus());
    QTest::keyClicks(w->txt_Page, typed);
    press(*w, Qt::Key_Return);
    QVERIFY(!w->txt_Page->isVisible());
    QTEST(w->lbl_Page->text(), "label");
}

void ViewerWindowTest::pageEntryTakesPageOnFocusLoss() {
    const auto w = showWindow();
    openTwelve(*w);
    QTest::mouseClick(w->lbl_Page, Qt::LeftButton);
    QVERIFY(w->txt_Page->isVisible());
    QTest::keyClicks(w->txt_Page, "9");
    w->cmb_Zoom->setFocus();
    QVERIFY(!w->txt_Page->isVisible());
    QCOMPARE(w->lbl_Page->text(), QString("9/12"));

    // A context menu or another program's window does not take the focus from the entry.
    press(*w, Qt::Key_P);
    QTest::keyClicks(w->txt_Page, "5");
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent away(QEvent::FocusOut, reason);
        QApplication::sendEvent(w->txt_Page, &away);
        QVERIFY(w->txt_Page->isVisible());
    }
    QCOMPARE(w->lbl_Page->text(), QString("9/12"));
    w->cmb_Zoom->setFocus();
    QCOMPARE(w->lbl_Page->text(), QString("5/12"));

    // A click on the page counts as a click elsewhere.
    press(*w, Qt::Key_P);
    QTest::keyClicks(w->txt_Page, "4");
    QTest::mouseClick(w->pic_Visualizar, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QVERIFY(!w->txt_Page->isVisible());
    QCOMPARE(w->lbl_Page->text(), QString("4/12"));

    // Escape with the entry open closes the entry and gives up the typed page; the next one
    // closes the window.
    press(*w, Qt::Key_P);
    QTest::keyClicks(w->txt_Page, "7");
    QVERIFY(w->txt_Page->isVisible());
    press(*w, Qt::Key_Escape);
    QVERIFY(w->isVisible());
    QVERIFY(!w->txt_Page->isVisible());
    QCOMPARE(w->lbl_Page->text(), QString("4/12"));
    press(*w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
}

void ViewerWindowTest::keysConsumedAndPassedOn() {
    const auto w = showWindow();
    openTwelve(*w);
    QLineEdit* edit = w->cmb_Zoom->lineEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "12");
    // "+" never reaches the box (it zooms instead); letters and Ctrl keys do.
    press(*w, Qt::Key_Plus, Qt::ShiftModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString("22%"));
    edit->deselect();
    press(*w, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(edit->selectedText(), QString("22%"));
    press(*w, Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), 'X');
    QCOMPARE(w->cmb_Zoom->currentText(), QString("22%X"));
    // An arrow is consumed for scrolling: the cursor in the box does not move.
    const int cursor = edit->cursorPosition();
    press(*w, Qt::Key_Left);
    QCOMPARE(edit->cursorPosition(), cursor);
}

void ViewerWindowTest::scrollKeysAndWheel() {
    const auto w = showWindow();
    w->setGeometry(workArea().x(), workArea().y(), 700, 500);
    openTwelve(*w);
    cScrollBars& bars = w->scr_Move();
    QVERIFY(bars.Visible(kVertical));
    press(*w, Qt::Key_PageDown);
    QCOMPARE(bars.Value(kVertical), 200);
    QCOMPARE(w->pic_Visualizar->y(), 6 - 200);
    press(*w, Qt::Key_Up);
    QCOMPARE(bars.Value(kVertical), 190);
    press(*w, Qt::Key_PageUp);
    QCOMPARE(bars.Value(kVertical), 0);

    const QPoint at(50, 50);
    QWheelEvent toUser(at, w->pic_Fundo->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->pic_Fundo->viewport(), &toUser);
    QCOMPARE(bars.Value(kVertical), 10 * QApplication::wheelScrollLines());
}

void ViewerWindowTest::desktopShortcuts() {
    const auto w = showWindow();
    openTwelve(*w);
    int dialogs = 0;
    countOpenDialogs(*w, dialogs);
    int prints = 0;
    w->ImprimirRelatorio = [&] { ++prints; };
    press(*w, Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(dialogs, 1);
    // Ctrl+P prints; P alone still opens the page entry.
    press(*w, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(prints, 1);
    QVERIFY(!w->txt_Page->isVisible());
    press(*w, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString("110%"));
    press(*w, Qt::Key_Minus, Qt::ControlModifier);
    press(*w, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString("90%"));
    press(*w, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString("100%"));
    QCOMPARE(w->pic_Visualizar->width(), 794);
    press(*w, Qt::Key_P);
    QVERIFY(w->txt_Page->isVisible());
    press(*w, Qt::Key_Escape);
    for (const int key : {Qt::Key_W, Qt::Key_Q}) {
        const auto other = showWindow();
        press(*other, key, Qt::ControlModifier);
        QVERIFY(!other->isVisible());
    }
}

void ViewerWindowTest::desktopWheel() {
    const auto w = showWindow();
    w->setGeometry(workArea().x(), workArea().y(), 700, 500);
    openTwelve(*w);
    cScrollBars& bars = w->scr_Move();
    QVERIFY(bars.Visible(kHorizontal));
    QWidget* area = w->pic_Fundo->viewport();
    const auto turn = [&](QPoint delta, Qt::KeyboardModifiers modifiers) {
        const QPoint at(50, 50);
        QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
    };
    const int notch = 10 * QApplication::wheelScrollLines();
    turn(QPoint(0, -120), Qt::ShiftModifier);
    QCOMPARE(bars.Value(kHorizontal), notch);
    turn(QPoint(-120, 0), Qt::NoModifier);
    QCOMPARE(bars.Value(kHorizontal), 2 * notch);
    turn(QPoint(120, 0), Qt::NoModifier);
    QCOMPARE(bars.Value(kHorizontal), notch);
    QCOMPARE(bars.Value(kVertical), 0);
    turn(QPoint(0, 120), Qt::ControlModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString("110%"));
    turn(QPoint(0, -120), Qt::ControlModifier);
    turn(QPoint(0, -120), Qt::ControlModifier);
    QCOMPARE(w->cmb_Zoom->currentText(), QString("90%"));
    QCOMPARE(bars.Value(kVertical), 0);
}

void ViewerWindowTest::focusStartsOffTheButtons() {
    const auto w = showWindow();
    int dialogs = 0;
    countOpenDialogs(*w, dialogs);
    QVERIFY(QApplication::focusWidget() != w->cmd_Carregar);
    press(*w, Qt::Key_Space);
    QCOMPARE(dialogs, 0);
    openTwelve(*w);
    QCOMPARE(QApplication::focusWidget(), w->pic_Fundo);
}

void ViewerWindowTest::droppedReportOpens() {
    const auto w = showWindow();
    const auto drop = [&](const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(100, 100);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &enter);
        if (!enter.isAccepted()) {
            return false;
        }
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &dropped);
        return true;
    };
    const QString text = m_dir->filePath("notes.txt");
    QFile(text).open(QIODevice::WriteOnly);
    QVERIFY(!drop(text));
    QVERIFY(!w->reportOpen());
    QVERIFY(drop(m_twelve));
    QVERIFY(w->reportOpen());
    QCOMPARE(w->FilePath(), m_twelve);
    QCOMPARE(w->lbl_Page->text(), QString("1/12"));
}

void ViewerWindowTest::wheelOverTheBars_data() {
    QTest::addColumn<int>("windowHeight");
    QTest::addColumn<int>("bar"); // the bar under the pointer
    QTest::addColumn<int>("delta");
    QTest::newRow("turn below a notch over the vertical bar") << 500 << kVertical << -60;
    QTest::newRow("notch over the horizontal bar, vertical hidden") << 1400 << kHorizontal << -120;
}

void ViewerWindowTest::wheelOverTheBars() {
    QFETCH(int, windowHeight);
    QFETCH(int, bar);
    QFETCH(int, delta);
    const auto w = showWindow();
    w->setGeometry(workArea().x(), workArea().y(), 700, windowHeight);
    openTwelve(*w);
    cScrollBars& bars = w->scr_Move();
    QScrollBar* under = w->pic_Fundo->scrollBar(bar);
    QVERIFY(under->isVisible());
    const QPoint at(5, 5);
    QWheelEvent turn(at, under->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &turn);
    // The wheel is the area's: it scrolls only the vertical bar, by whole notches.
    QCOMPARE(bars.Value(kVertical), 0);
    QCOMPARE(bars.Value(kHorizontal), 0);
}

void ViewerWindowTest::dragStopsAtRangeEnd() {
    const auto w = showWindow();
    w->setGeometry(workArea().x(), workArea().y(), 700, 500);
    openTwelve(*w);
    cScrollBars& bars = w->scr_Move();
    const auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, w->pic_Visualizar->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(w->pic_Visualizar, &event);
    };
    mouse(QEvent::MouseButtonPress, QPoint(100, 300), Qt::LeftButton);
    mouse(QEvent::MouseMove, QPoint(100, 250), Qt::LeftButton);
    QCOMPARE(bars.Value(kVertical), 50);
    QCOMPARE(w->pic_Visualizar->y(), 6 - 50);
    // Far past the end: the page stops at the last position the bar allows.
    const int limit = bars.Max(kVertical) - bars.LargeChange(kVertical) + 1;
    mouse(QEvent::MouseMove, QPoint(100, -20000), Qt::LeftButton);
    QCOMPARE(bars.Value(kVertical), limit);
    mouse(QEvent::MouseMove, QPoint(100, -30000), Qt::LeftButton);
    QCOMPARE(bars.Value(kVertical), limit);
    QCOMPARE(w->pic_Visualizar->y(), 6 - limit);
    mouse(QEvent::MouseButtonRelease, QPoint(100, 0), Qt::NoButton);
    mouse(QEvent::MouseMove, QPoint(100, 500), Qt::NoButton);
    QCOMPARE(bars.Value(kVertical), limit);
}

void ViewerWindowTest::failedOpenAfterGoodOne() {
    const QString bad = m_dir->filePath("nao.qof");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("XYZ002 this is not a report file");
    file.close();

    const auto w = showWindow();
    openTwelve(*w);
    w->IrParaPagina(5);
    const QString title = w->windowTitle();
    w->IniciarArquivo(bad);
    QCOMPARE(m_messages,
             QStringList{QString::fromUtf8("Leitor de Arquivos do Quorvane: Esse arquivo não é "
                                           "suportado")});
    QVERIFY(!w->reportOpen());
    QCOMPARE(w->windowTitle(), title);
    QCOMPARE(w->FilePath(), bad);

    // Every page command now does nothing.
    const std::int32_t page = w->navigation().CurrentPage();
    w->Proxima();
    w->Ultima();
    w->Primeira();
    w->IrParaPagina(2);
    press(*w, Qt::Key_Right, Qt::ShiftModifier);
    press(*w, Qt::Key_P);
    QTest::keyClicks(w->txt_Page, "3");
    press(*w, Qt::Key_Return);
    QCOMPARE(w->navigation().CurrentPage(), page);
    for (QPushButton* b : {w->cmd_Primeira, w->cmd_Volta, w->cmd_Continua, w->cmd_Ultima}) {
        QVERIFY(!b->isEnabled());
    }
    w->pic_Visualizar->repaint();
    QCOMPARE(m_messages.size(), 1);
}

void ViewerWindowTest::reportChangedOnDisk_data() {
    QTest::addColumn<bool>("byWatcher"); // else noticed by the next page command
    QTest::addColumn<int>("newPages");
    QTest::addColumn<QString>("label");
    QTest::newRow("watcher, page kept") << true << 7 << "5/7";
    QTest::newRow("watcher, page gone") << true << 3 << "1/3";
    QTest::newRow("next page, page kept") << false << 8 << "6/8";
    QTest::newRow("next page, page gone") << false << 5 << "1/5";
}

void ViewerWindowTest::reportChangedOnDisk() {
    QFETCH(bool, byWatcher);
    QFETCH(int, newPages);
    const auto w = showWindow();
    openTwelve(*w);
    w->IrParaPagina(5);
    writeNumberedReport(m_twelve.toStdString(), newPages);
    if (!byWatcher) {
        w->cmd_Continua->click();
    }
    // Read again once the file has settled.
    QTRY_VERIFY_WITH_TIMEOUT(!w->notice().isEmpty(), 10000);
    QTEST(w->lbl_Page->text(), "label");
    QCOMPARE(w->notice(), QString("The file changed and was reloaded."));
    QCOMPARE(w->navigation().endPage(), newPages);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(w->pic_Visualizar->isVisible());
}

void ViewerWindowTest::reportBecameUnreadable() {
    const auto w = showWindow();
    openTwelve(*w);
    w->IrParaPagina(4);
    QFile file(m_twelve);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("XYZ002 this is not a report file");
    file.close();
    // The old report stays on view, and the window says once that the new file does not open.
    QTRY_VERIFY_WITH_TIMEOUT(!w->notice().isEmpty(), 10000);
    QCOMPARE(w->notice(), QString("The file changed but could not be opened; the previous pages "
                                  "stay on view."));
    QVERIFY(m_messages.isEmpty());
    QVERIFY(w->reportOpen());
    QVERIFY(w->pic_Visualizar->isVisible());
    QVERIFY(w->pic_Visualizar->isFrozen()); // what was on the screen stays there
    QCOMPARE(w->lbl_Page->text(), QString("4/12"));
    QVERIFY(w->windowTitle().endsWith(m_twelve));
    w->cmd_Continua->click();
    QTest::qWait(800);
    QVERIFY(m_messages.isEmpty());
    // The watch goes on: a complete rewrite is read.
    writeNumberedReport(m_twelve.toStdString(), 6);
    QTRY_COMPARE_WITH_TIMEOUT(w->navigation().endPage(), 6, 10000);
    QCOMPARE(w->notice(), QString("The file changed and was reloaded."));
    QCOMPARE(w->lbl_Page->text(), QString("5/6"));
}

void ViewerWindowTest::openButtonPassesItsOptions() {
    const auto w = showWindow(0);
    openTwelve(*w);
    QString seenName, seenFilter, seenExtension;
    bool mustExist = false;
    std::int32_t seenIndex = 0;
    w->setOpenDialog([&](QString& FileName, QString&, bool FileMustExist, bool, bool&, bool,
                         const QString& Filter, std::int32_t& FilterIndex, const QString&,
                         const QString&, const QString& DefaultExt, QWidget*, bool, std::int32_t&) {
        seenName = FileName;
        seenFilter = Filter;
        seenExtension = DefaultExt;
        mustExist = FileMustExist;
        seenIndex = FilterIndex;
        FileName.clear();
        return false;
    });
    QTest::mouseClick(w->cmd_Carregar, Qt::LeftButton);
    QCOMPARE(seenName, m_twelve);
    QCOMPARE(seenFilter, QString("Arquivo QOF|*.qof"));
    QCOMPARE(seenExtension, QString("qof"));
    QVERIFY(mustExist);
    QCOMPARE(seenIndex, 1);
    // Cancelled: the open report stays, and so does its path.
    QVERIFY(w->reportOpen());
    QCOMPARE(w->FilePath(), m_twelve);
}

void ViewerWindowTest::openDialogAddsExtensionAndCancelClears() {
    const auto answer = [](bool accept, const QString& typed) {
        QTimer::singleShot(50, [accept, typed] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            // The desktop's dialog is asked for; offscreen has none, so Qt's is shown.
            QVERIFY(!dialog->testOption(QFileDialog::DontUseNativeDialog));
            if (!accept) {
                dialog->reject();
                return;
            }
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            QVERIFY(name != nullptr);
            name->setText(typed);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };
    QString fileName = m_dir->path() + "/";
    QString fileTitle;
    bool readOnly = false;
    std::int32_t filterIndex = 1;
    std::int32_t flags = 0;
    answer(true, "Doze");
    QVERIFY(ShowOpenDialog(fileName, fileTitle, true, false, readOnly, false, "QOF File|*.qof",
                           filterIndex, QString(), QString(), "qof", nullptr, true, flags));
    QCOMPARE(fileName, m_twelve);
    QCOMPARE(fileTitle, QString("Doze.qof"));
    QCOMPARE(filterIndex, 1);
    QVERIFY(!readOnly);
    QCOMPARE(flags, OfnFileMustExist | OfnLongNames);

    answer(false, QString());
    QVERIFY(!ShowOpenDialog(fileName, fileTitle, true, false, readOnly, false, "QOF File|*.qof",
                            filterIndex, QString(), QString(), "qof", nullptr, true, flags));
    QVERIFY(fileName.isEmpty());
    QVERIFY(fileTitle.isEmpty());
    QCOMPARE(filterIndex, -1);
    QCOMPARE(flags, 0);
}

void ViewerWindowTest::openDialogReadOnlyBoxInTheInterfaceLanguage() {
    const auto w = showWindow(0);
    QString box;
    QTimer::singleShot(50, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        const auto boxes = dialog->findChildren<QCheckBox*>();
        if (!boxes.isEmpty()) {
            box = boxes.first()->text();
        }
        dialog->reject();
    });
    w->cmd_Carregar->click();
    QCOMPARE(box, QString("Abrir &somente para leitura"));
    QVERIFY(!w->reportOpen());
}

void ViewerWindowTest::mainOpensNamedReport_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<QString>("closeCaption");
    QTest::addColumn<QLocale::Language>("locale");
    QTest::addColumn<QString>("message");
    QTest::newRow("name keeps its case, /l=fra")
        << QStringList{"/p", "%1", "/L=FRA"} << true << "Fermer" << QLocale::French << QString();
    QTest::newRow("option first") << QStringList{"/l=esp", "%1"} << true << "Cerrar"
                                  << QLocale::Spanish << QString();
    QTest::newRow("no option: the locale's")
        << QStringList{"%1"} << true << "Close" << QLocale::English << QString();
    // A name that cannot be opened says so.
    QTest::newRow("missing file") << QStringList{"%1.missing"} << false << "Close"
                                  << QLocale::English
                                  << "Leitor de Arquivos do Quorvane: File not found";
}

void ViewerWindowTest::mainOpensNamedReport() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    arguments.replaceInStrings("%1", m_twelve);
    QStringList messages;
    const auto w = Main(
        arguments, *m_printers, QLocale("en_GB"),
        [&](const QString& text, const QString& caption) { messages << caption + ": " + text; });
    QTEST(w->reportOpen(), "opened");
    QTEST(w->cmd_Cancela->text(), "closeCaption");
    QVERIFY(w->isVisible());
    QTEST(QLocale().language(), "locale");
    QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
    QLocale::setDefault(QLocale::system());
}

void ViewerWindowTest::pagePaintsSheetAndText() {
    // 250 device pixels at 600 dpi: a 600-twip (40-pixel) unprintable strip left and top.
    m_printers->printer(0).setPhysicalOffsets(250, 250);
    const auto w = showWindow();
    openTwelve(*w);
    QCOMPARE(w->printState().PrinterOffsetLeft, 600.0);
    const QImage page = w->pic_Visualizar->grab().toImage();
    QCOMPARE(page.pixelColor(0, 500), QColor(0, 0, 255));
    QCOMPARE(page.pixelColor(400, 500), QColor(Qt::white));
    int hatch = 0;
    int gaps = 0;
    for (int x = 2; x < 38; ++x) {
        const QColor c = page.pixelColor(x, 500);
        hatch += c == QColor(224, 224, 255) ? 1 : 0;
        gaps += c == QColor(Qt::white) ? 1 : 0;
    }
    QVERIFY(hatch > 0 && gaps > 0 && hatch + gaps == 36);

    // The text of page 1, one inch inside the report's half-inch margin.
    bool dark = false;
    for (int y = 140; y < 175 && !dark; ++y) {
        for (int x = 140; x < 300 && !dark; ++x) {
            dark = page.pixelColor(x, y).lightness() < 100;
        }
    }
    QVERIFY(dark);
}

void ViewerWindowTest::edgeSurvivesHalfSize() {
    const auto w = showWindow();
    openTwelve(*w);
    w->cmb_Zoom->setCurrentIndex(0);
    emit w->cmb_Zoom->activated(0);
    const QImage half = w->pic_Visualizar->grab().toImage();
    for (const QPoint& edge : {QPoint(0, 250), QPoint(200, 0), QPoint(half.width() - 1, 250),
                               QPoint(200, half.height() - 1)}) {
        QCOMPARE(half.pixelColor(edge), QColor(0, 0, 255));
    }
}

QTEST_MAIN(ViewerWindowTest)
#include "ViewerWindowTest.moc"
