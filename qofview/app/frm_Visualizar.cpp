// The viewer window: construction, the open report, page sheet, zoom, painting and window events.
#include "qofview/app/frm_Visualizar.h"

#include "qofview/app/ApplicationTitle.h"
#include "qofview/app/MessageBox.h"
#include "qofview/app/OpenDialog.h"
#include "qofview/app/PagePicture.h"
#include "qofview/app/ReportProperties.h"
#include "qofview/app/SaveAs.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/ViewerReading.h"
#include "qofview/app/ZoomLayout.h"
#include "qofview/app/frm_VisualizarComum.h"
#include "qofview/reportfile/qvxFile.h"
#include "qofview/resources/ViewerImages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWheelEvent>

namespace qof::app {
namespace {

using qof::printing::bestEffort;
using qof::resources::ToolbarPicture;
using visualizar::rounded;

// A page the paint event could not finish: a debug message, off unless QT_LOGGING_RULES turns
// it on ("qof.viewer.paint.debug=true").
Q_LOGGING_CATEGORY(lcPaint, "qof.viewer.paint", QtWarningMsg)

double screenTwipsPerPixel(bool horizontal) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen == nullptr ? 96.0
                       : horizontal      ? screen->logicalDotsPerInchX()
                                         : screen->logicalDotsPerInchY();
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

QPushButton* pictureButton(ToolbarPicture picture, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(qof::resources::toolbarPicture(picture)));
    button->setIconSize(QSize(16, 16));
    return button;
}

// A one-pixel line filled with the system colour `role` (a frame's own line would take the
// style's colour instead).
QFrame* barLine(QPalette::ColorRole role, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameStyle(QFrame::NoFrame);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, palette.color(role));
    line->setPalette(palette);
    line->setBackgroundRole(QPalette::Window);
    line->setAutoFillBackground(true);
    return line;
}

ReportPaper paperOf(const qof::reportfile::qvxFile* file) {
    ReportPaper paper;
    if (file == nullptr || !file->Ready()) {
        return paper;
    }
    paper.ready = true;
    paper.deviceName = file->DeviceName();
    paper.orientation = static_cast<std::int16_t>(file->Orientation());
    paper.paperSize = static_cast<std::int16_t>(file->PaperSize());
    paper.userPaper = file->UserPaper();
    paper.paperWidth = file->PaperWidth();
    paper.paperHeight = file->PaperHeight();
    return paper;
}

} // namespace

frm_Visualizar::frm_Visualizar(qof::printing::Printers& printers, std::int16_t LinguaInterface)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                           Qt::WindowCloseButtonHint),
      pnl_Barra(new QWidget(this)), cmd_Carregar(pictureButton(ToolbarPicture::Open, pnl_Barra)),
      cmd_Primeira(pictureButton(ToolbarPicture::First, pnl_Barra)),
      cmd_Volta(pictureButton(ToolbarPicture::Previous, pnl_Barra)),
      lbl_Page(new QLabel(pnl_Barra)), txt_Page(new QLineEdit(pnl_Barra)),
      cmd_Continua(pictureButton(ToolbarPicture::Next, pnl_Barra)),
      cmd_Ultima(pictureButton(ToolbarPicture::Last, pnl_Barra)),
      cmb_Zoom(new QComboBox(pnl_Barra)),
      cmd_PropImp(pictureButton(ToolbarPicture::PrintSetup, pnl_Barra)),
      cmd_Imprimir(pictureButton(ToolbarPicture::Print, pnl_Barra)),
      cmd_Cancela(new QPushButton(pnl_Barra)), lne_Barra{barLine(QPalette::Shadow, pnl_Barra),
                                                         barLine(QPalette::Dark, pnl_Barra)},
      pic_Fundo(new ScrollingArea(this)), pic_Visualizar(new PagePicture(pic_Fundo->viewport())),
      m_printers(printers), m_lingua(LinguaInterface), m_twipsPerPixelX(screenTwipsPerPixel(true)),
      m_twipsPerPixelY(screenTwipsPerPixel(false)),
      m_showMessage([this](const QString& text, const QString& caption) {
          showCritical(this, caption, text);
      }),
      m_openDialog(ShowOpenDialog),
      m_frameMeasure([this] { return frameGeometry().size() - geometry().size(); }) {
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setWindowIcon(qof::resources::windowIcon());
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    buildToolBar();
    m_reading = new ViewerReading(*this);
    m_reading->layoutChanged = [this] {
        layoutClient();
        AplicarZoom(0);
    };
    m_saveAs = std::make_unique<SaveAs>(*this);
    m_reading->saveAs = [this] { m_saveAs->run(); };
    m_reading->properties = [this] { showProperties(); };

    pic_Fundo->setBackgroundRole(QPalette::Button);
    pic_Fundo->setAutoFillBackground(true);
    pic_Fundo->hide();
    pic_Visualizar->hide();
    // Like any picture area, the background and the page take the focus when clicked, so that
    // the page entry closes and takes its page.
    pic_Fundo->setFocusPolicy(Qt::ClickFocus);
    pic_Visualizar->setFocusPolicy(Qt::ClickFocus);
    pic_Visualizar->Paint = [this](QPainter& painter) { paintPage(painter); };
    pic_Visualizar->installEventFilter(this);
    pic_Fundo->viewport()->installEventFilter(this);

    loadTexts();
    setAcceptDrops(true);

    sbc_WinEvent.NewMessage = [this](QObject* hWnd, QEvent* uMsg, bool& Cancel) {
        onWindowMessage(hWnd, uMsg, Cancel);
    };
    sbc_WinEvent.SubClassHwnd(this, true);

    m_scroll.Change = [this](std::int32_t& eBar) { onScrollChange(eBar); };
    m_scroll.Create(pic_Fundo);

    qApp->installEventFilter(this);

    m_ajustando = true;
    AjustaForm();
    m_ajustando = false;
}

frm_Visualizar::~frm_Visualizar() {
    qApp->removeEventFilter(this);
    sbc_WinEvent.SubClassHwnd(this, false);
}

void frm_Visualizar::onWindowMessage(QObject*, QEvent* uMsg, bool& Cancel) {
    if (uMsg->type() != QEvent::WindowStateChange) {
        return;
    }
    if (m_print.Imprimindo && isMinimized()) {
        // No window command acts while a job prints.
        Cancel = true;
        setWindowState(windowState() & ~Qt::WindowMinimized);
        return;
    }
    if (!isMaximized()) {
        return;
    }
    // Maximizing is replaced by filling the work area, so the normal geometry is what is kept.
    Cancel = true;
    setWindowState(windowState() & ~Qt::WindowMaximized);
    if (!m_print.Imprimindo && !isMinimized()) {
        fillWorkArea();
    }
}

void frm_Visualizar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) {
        return;
    }
    // A dialog of this window (the print setup) stays in front while it is open.
    for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly)) {
        if (dialog->isVisible()) {
            dialog->activateWindow();
            return;
        }
    }
}

void frm_Visualizar::closeEvent(QCloseEvent* event) {
    saveSettings();
    if (m_print.Imprimindo) {
        event->ignore();
        return;
    }
    if (m_reportFile) {
        m_reportFile->CloseFile();
    }
    event->accept();
}

void frm_Visualizar::showError(const QString& text) const {
    m_showMessage(text, TituloAplicacao());
}

bool frm_Visualizar::reportOpen() const {
    return m_reportFile && m_reportFile->Ready();
}

void frm_Visualizar::AbrirComDialogo() {
    QString fileName = m_filePath;
    QString fileTitle;
    bool readOnly = false;
    std::int32_t filterIndex = 1;
    std::int32_t flags = 0;
    if (m_openDialog(fileName, fileTitle, true, false, readOnly, false, m_fileFilter, filterIndex,
                     QString(), QString(), QStringLiteral("qof"), this, true, flags)) {
        IniciarArquivo(fileName);
    }
}

void frm_Visualizar::IniciarArquivo(const QString& FileName) {
    m_reading->reportChanged();
    if (!AbrirArquivo(FileName)) {
        return;
    }
    watchReportFile();
    m_print.PrintDevice = m_reportFile->DeviceName();
    m_print.PrintColorMode = 0;
    m_print.PrintPaperBin = 0;
    m_print.PrintQualityValue = 0;
    AplicarImpressora();
    AplicarPapel();
    if (!reportOpen()) {
        return;
    }
    m_nav.reset(m_reportFile->StartPage(), m_reportFile->EndPage());
    m_print.PrintFrom = m_reportFile->StartPage();
    m_print.PrintTo = m_reportFile->EndPage();
    m_print.PrintCopies = 1;
    lbl_Page->clear();
    ConfigurarPagina();
    // The page area takes the focus from the window or the open button, so that the keys
    // (Space among them) act on the page rather than on a button.
    if (QWidget* focus = focusWidget();
        focus == nullptr || focus == this || focus == cmd_Carregar) {
        pic_Fundo->setFocus(Qt::OtherFocusReason);
    }
    AtualizarPagina();
}

bool frm_Visualizar::AbrirArquivo(const QString& FileName) {
    if (reportOpen()) {
        m_reportFile->CloseFile();
    }
    // Whatever the toolbar showed belonged to the closed report.
    for (QPushButton* navigation : {cmd_Primeira, cmd_Volta, cmd_Continua, cmd_Ultima}) {
        navigation->setEnabled(false);
    }
    lbl_Page->clear();
    m_filePath = FileName;
    try {
        if (!m_reportFile) {
            m_reportFile = std::make_unique<qof::reportfile::qvxFile>(m_printers, m_twipsPerPixelX,
                                                                      m_twipsPerPixelY);
        }
        if (!m_reportFile->OpenFile(m_filePath.toStdString())) {
            return false;
        }
        setWindowTitle(m_windowTitle + QStringLiteral(" -> ") + m_filePath);
        return true;
    } catch (const qof::reportfile::qvxError& error) {
        showError(QString::fromStdString(error.description()));
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    }
    pic_Visualizar->update();
    return false;
}

void frm_Visualizar::AplicarImpressora() {
    qof::app::AplicarImpressora(m_print, m_printers, paperOf(m_reportFile.get()));
    m_sheet.PrinterOffsetLeft = m_print.PrinterOffsetLeft;
    m_sheet.PrinterOffsetTop = m_print.PrinterOffsetTop;
    m_sheet.PrinterMarginRight = m_print.PrinterMarginRight;
    m_sheet.PrinterMarginBottom = m_print.PrinterMarginBottom;
}

void frm_Visualizar::AplicarPapel() {
    qof::app::AplicarPapel(m_printers, paperOf(m_reportFile.get()));
}

void frm_Visualizar::ConfigurarPagina() {
    double widthTw = m_pageWidthPx * m_twipsPerPixelX;
    double heightTw = m_pageHeightPx * m_twipsPerPixelY;
    bestEffort([&] { widthTw = m_printers.current().width(); });
    bestEffort([&] { heightTw = m_printers.current().height(); });
    m_pageWidthPx = rounded(widthTw / m_twipsPerPixelX);
    m_pageHeightPx = rounded(heightTw / m_twipsPerPixelY);
    m_sheet.PageWidthTw = m_pageWidthPx * m_twipsPerPixelX;
    m_sheet.PageHeightTw = m_pageHeightPx * m_twipsPerPixelY;
    pic_Visualizar->resize(m_pageWidthPx, m_pageHeightPx);
    pic_Visualizar->show();
    AplicarZoom(0);
}

void frm_Visualizar::AplicarZoom(std::int16_t Zoom) {
    if (!reportOpen()) {
        return;
    }
    pic_Fundo->show();
    if (m_vScrollWidth == 0) {
        m_vScrollWidth = pic_Fundo->verticalBarWidth();
    }
    ZoomRequest request;
    if (Zoom == 0 && m_fitPage) {
        Zoom = fitPageZoom(m_pageWidthPx, m_pageHeightPx, pic_Fundo->width(), pic_Fundo->height());
        setZoomText(zoomText(Zoom));
    }
    request.zoom = Zoom;
    request.listIndex = cmb_Zoom->currentIndex();
    request.boxText = cmb_Zoom->currentText();
    request.pageWidthPx = m_pageWidthPx;
    request.pageHeightPx = m_pageHeightPx;
    // The whole page fits, so no scroll bar will take room from the background.
    request.backgroundWidth = m_fitPage ? pic_Fundo->width() : pic_Fundo->viewport()->width();
    request.backgroundHeight = m_fitPage ? pic_Fundo->height() : pic_Fundo->viewport()->height();
    request.vScrollWidth = m_vScrollWidth;
    const ZoomGeometry g = computeZoom(request);

    m_scroll.setMin(cScrollBars::Vertical, 0);
    m_scroll.setMin(cScrollBars::Horizontal, 0);
    m_scroll.setMax(cScrollBars::Vertical, g.verticalMax);
    m_scroll.setMax(cScrollBars::Horizontal, g.horizontalMax);
    m_scroll.setSmallChange(cScrollBars::Vertical, g.smallStep);
    m_scroll.setLargeChange(cScrollBars::Vertical, g.largeStep);
    m_scroll.setSmallChange(cScrollBars::Horizontal, g.smallStep);
    m_scroll.setLargeChange(cScrollBars::Horizontal, g.largeStep);

    if (pic_Visualizar->width() != g.width || pic_Visualizar->height() != g.height) {
        pic_Visualizar->thaw();
        pic_Visualizar->resize(g.width, g.height);
        m_scroll.setValue(cScrollBars::Vertical, 0);
        m_scroll.setValue(cScrollBars::Horizontal, 0);
    }
    if (g.horizontalExcess <= 0) {
        m_scroll.setMax(cScrollBars::Horizontal, 0);
    }
    m_scroll.setVisible(cScrollBars::Horizontal, g.horizontalBar);
    if (g.verticalExcess <= 0) {
        m_scroll.setMax(cScrollBars::Vertical, 0);
    }
    m_scroll.setVisible(cScrollBars::Vertical, g.verticalBar);
    // A shorter range may have lowered a value without a Change: the page follows the values.
    pic_Visualizar->move(kPageMargin - m_scroll.Value(cScrollBars::Horizontal),
                         kPageMargin - m_scroll.Value(cScrollBars::Vertical));
    // The events run here so that the page's new size and place and a scroll bar shown or hidden
    // are laid out and painted before the page is drawn again. What they do meanwhile may call
    // AplicarZoom again (a resize, a choice in the zoom box, a zoom key): the nested call
    // recomputes everything from the window's current state, so this one only repaints after it.
    // m_ajustando keeps the resize and zoom-box paths out, and paintPage idle, while the window
    // lays itself out (construction, resizeEvent); a report closed meanwhile is not painted.
    QCoreApplication::processEvents();
    RedesenharPagina();
}

void frm_Visualizar::RedesenharPagina() {
    pic_Visualizar->repaint();
}

void frm_Visualizar::paintPage(QPainter& painter) {
    if (m_ajustando || !reportOpen()) {
        return;
    }
    // Nothing may leave a paint event: a page that cannot be drawn stays as far as it got.
    try {
        paintReportPage(*m_reportFile, m_nav.CurrentPage(), painter,
                        {pic_Visualizar->width(), pic_Visualizar->height(), m_pageWidthPx,
                         m_pageHeightPx, m_sheet});
    } catch (const std::exception& error) {
        qCDebug(lcPaint, "page %d left part-drawn: %s", m_nav.CurrentPage(), error.what());
    }
    m_reading->paintMarks(painter);
}

void frm_Visualizar::showProperties() {
    if (!reportOpen()) {
        return;
    }
    showReportProperties(this, m_filePath,
                         reportProperties(*m_reportFile, QFileInfo(m_filePath).size(), m_lingua),
                         m_lingua);
}

PageScale frm_Visualizar::pageScale() const {
    PageScale scale;
    scale.twipsPerPixelX = m_twipsPerPixelX;
    scale.twipsPerPixelY = m_twipsPerPixelY;
    if (reportOpen()) {
        // The screen's offsets, also while a print job holds the printer's.
        try {
            m_reportFile->StartDoc(false);
        } catch (const std::exception&) {
        }
        scale.offsetX = m_reportFile->OffsetX();
        scale.offsetY = m_reportFile->OffsetY();
    }
    if (m_pageWidthPx > 0 && m_pageHeightPx > 0) {
        scale.zoomX = static_cast<double>(pic_Visualizar->width()) / m_pageWidthPx;
        scale.zoomY = static_cast<double>(pic_Visualizar->height()) / m_pageHeightPx;
    }
    return scale;
}

int frm_Visualizar::zoomInUse() const {
    if (!reportOpen() || m_pageWidthPx <= 0) {
        return 0;
    }
    return rounded(pic_Visualizar->width() * 100.0 / m_pageWidthPx);
}

void frm_Visualizar::AjustarPagina() {
    m_fitPage = true;
    AplicarZoom(0);
}

void frm_Visualizar::AjustarLargura() {
    m_fitPage = false;
    cmb_Zoom->setCurrentIndex(kZoomFitWidth);
    AplicarZoom(0);
}

void frm_Visualizar::onScrollChange(std::int32_t eBar) {
    if (eBar == cScrollBars::Horizontal) {
        pic_Visualizar->move(kPageMargin - m_scroll.Value(eBar), pic_Visualizar->y());
    } else if (eBar == cScrollBars::Vertical) {
        pic_Visualizar->move(pic_Visualizar->x(), kPageMargin - m_scroll.Value(eBar));
    }
}

void frm_Visualizar::AlterarZoom(bool ZoomIn) {
    if (m_zoomBusy) {
        return;
    }
    m_zoomBusy = true;
    if (const auto zoom = steppedZoom(cmb_Zoom->currentText(), ZoomIn, zoomInUse())) {
        m_fitPage = false;
        setZoomText(QString::number(*zoom));
        m_zoomTextChanged = true;
        ZoomEnter();
    }
    m_zoomBusy = false;
}

void frm_Visualizar::ZoomEnter() {
    if (!m_zoomTextChanged) {
        return;
    }
    const std::int16_t zoom = typedZoom(cmb_Zoom->currentText());
    m_fitPage = false;
    AplicarZoom(zoom);
    setZoomText(zoomText(zoom));
    cmb_Zoom->lineEdit()->selectAll();
    m_zoomTextChanged = false;
}

void frm_Visualizar::setZoomText(const QString& text) {
    const QSignalBlocker blocker(cmb_Zoom);
    cmb_Zoom->setCurrentIndex(-1);
    cmb_Zoom->setEditText(text);
}

void frm_Visualizar::onZoomTextEdited(const QString& text) {
    m_zoomTextChanged = true;
    if (cmb_Zoom->currentIndex() != -1) {
        const int cursor = cmb_Zoom->lineEdit()->cursorPosition();
        setZoomText(text);
        cmb_Zoom->lineEdit()->setCursorPosition(cursor);
    }
}

bool frm_Visualizar::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::ShortcutOverride:
        // Escape in the open zoom list is the list's: it closes the list, not the window.
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && watched->isWidgetType() &&
            cmb_Zoom->view()->isVisible() &&
            static_cast<QWidget*>(watched)->window() == cmb_Zoom->view()->window()) {
            event->accept();
            return true;
        }
        break;
    case QEvent::Wheel:
        if (handleWheel(watched, static_cast<QWheelEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (watched == pic_Visualizar || watched == pic_Fundo->viewport()) {
            m_reading->contextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (watched == lbl_Page) {
            AbrirEntradaPagina();
            return true;
        }
        [[fallthrough]];
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (watched == pic_Visualizar) {
            onPageMouse(static_cast<QMouseEvent*>(event));
            return true;
        }
        break;
    case QEvent::FocusOut: {
        // A context menu or another program's window leaves the focus where it was.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (watched == txt_Page && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason) {
            FecharEntradaPagina();
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qof::app
