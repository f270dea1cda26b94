// The viewer window's tool bar and layout: controls, window geometry and its stored settings.
#include "qofview/app/FindBar.h"
#include "qofview/app/PagePicture.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/ViewerReading.h"
#include "qofview/app/ViewerSettings.h"
#include "qofview/app/WindowGeometry.h"
#include "qofview/app/ZoomLayout.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/app/frm_VisualizarComum.h"
#include "qofview/resources/ViewerImages.h"

#include <QComboBox>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace qof::app {
namespace {

// Tool bar controls: left, top, width, height in twips.
struct Place {
    int left, top, width, height;
};
constexpr Place kCarregar{0, 0, 360, 345};
constexpr Place kPrimeira{375, 0, 360, 345};
constexpr Place kVolta{750, 0, 360, 345};
constexpr Place kLabel{1140, 30, 1080, 270};
constexpr Place kEntry{1215, 60, 960, 210};
constexpr Place kContinua{2265, 0, 360, 345};
constexpr Place kUltima{2640, 0, 360, 345};
constexpr Place kZoom{3045, 15, 1095, 330};
constexpr Place kPropImp{4170, 0, 360, 345};
constexpr Place kImprimir{4545, 0, 735, 345};
constexpr Place kCancela{5295, 0, 975, 345};

ScreenMetrics currentScreen(const QWidget& window, double tppX, double tppY) {
    ScreenMetrics metrics;
    metrics.twipsPerPixelX = tppX;
    metrics.twipsPerPixelY = tppY;
    if (const QScreen* screen = window.screen()) {
        metrics.screenPx = screen->geometry().size();
        metrics.workArea = screen->availableGeometry();
    }
    return metrics;
}

} // namespace

using visualizar::rounded;

void frm_Visualizar::buildToolBar() {
    const auto place = [this](QWidget* control, const Place& p) {
        control->setGeometry(rounded(p.left / m_twipsPerPixelX), rounded(p.top / m_twipsPerPixelY),
                             rounded(p.width / m_twipsPerPixelX),
                             rounded(p.height / m_twipsPerPixelY));
    };
    place(cmd_Carregar, kCarregar);
    place(cmd_Primeira, kPrimeira);
    place(cmd_Volta, kVolta);
    place(lbl_Page, kLabel);
    place(txt_Page, kEntry);
    place(cmd_Continua, kContinua);
    place(cmd_Ultima, kUltima);
    place(cmb_Zoom, kZoom);
    place(cmd_PropImp, kPropImp);
    place(cmd_Imprimir, kImprimir);
    place(cmd_Cancela, kCancela);

    for (QPushButton* navigation : {cmd_Primeira, cmd_Volta, cmd_Continua, cmd_Ultima}) {
        navigation->setEnabled(false);
    }
    lbl_Page->setFrameStyle(QFrame::Box | QFrame::Plain);
    lbl_Page->setAlignment(Qt::AlignCenter);
    lbl_Page->setAutoFillBackground(true);
    lbl_Page->setBackgroundRole(QPalette::Base);
    lbl_Page->installEventFilter(this);
    txt_Page->setFrame(false);
    txt_Page->setText(QStringLiteral("0"));
    txt_Page->hide();
    txt_Page->installEventFilter(this);
    txt_Page->raise();

    cmb_Zoom->setEditable(true);
    cmb_Zoom->setInsertPolicy(QComboBox::NoInsert);
    cmb_Zoom->setCompleter(nullptr);
    // A typed text that equals an entry must not select it when editing ends: the list has a
    // selection only when the user picks an entry.
    QObject::disconnect(cmb_Zoom->lineEdit(), &QLineEdit::editingFinished, cmb_Zoom, nullptr);

    connect(cmd_Carregar, &QPushButton::clicked, this, [this] { AbrirComDialogo(); });
    connect(cmd_Primeira, &QPushButton::clicked, this, [this] { Primeira(); });
    connect(cmd_Volta, &QPushButton::clicked, this, [this] { Anterior(); });
    connect(cmd_Continua, &QPushButton::clicked, this, [this] { Proxima(); });
    connect(cmd_Ultima, &QPushButton::clicked, this, [this] { Ultima(); });
    connect(cmb_Zoom, &QComboBox::activated, this, [this] {
        m_fitPage = false;
        if (!m_ajustando) {
            AplicarZoom(0);
        }
    });
    connect(cmb_Zoom->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { onZoomTextEdited(text); });
    connect(cmd_PropImp, &QPushButton::clicked, this, [this] {
        if (reportOpen() && DialogoImpressora && DialogoImpressora() && m_print.PrinterChanged) {
            ConfigurarPagina();
        }
    });
    connect(cmd_Imprimir, &QPushButton::clicked, this, [this] {
        if (reportOpen() && ImprimirRelatorio) {
            ImprimirRelatorio();
        }
    });
    connect(cmd_Cancela, &QPushButton::clicked, this, [this] { close(); });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { escapePressed(); });
}

void frm_Visualizar::loadTexts() {
    cmb_Zoom->addItems(zoomListEntries(Texto(TxtZoomLargura, m_lingua)));
    pic_Visualizar->setCursor(qof::resources::cursorResource(resources::kCursorOpenHand));
    m_fileFilter = Texto(TxtFiltroArquivo, m_lingua);
    m_windowTitle = Texto(TxtTituloJanela, m_lingua);
    cmd_Volta->setToolTip(Texto(TxtPaginaAnterior, m_lingua));
    cmd_Continua->setToolTip(Texto(TxtProximaPagina, m_lingua));
    cmd_Ultima->setToolTip(Texto(TxtUltimaPagina, m_lingua));
    cmd_Primeira->setToolTip(Texto(TxtPrimeiraPagina, m_lingua));
    cmd_Imprimir->setToolTip(Texto(TxtImprimir, m_lingua));
    cmd_Cancela->setText(Texto(TxtFechar, m_lingua));
    cmd_Cancela->setToolTip(QString());
    cmd_Carregar->setToolTip(Texto(TxtAbrirArquivo, m_lingua));
    cmb_Zoom->setToolTip(Texto(TxtZoom, m_lingua));
    cmd_PropImp->setToolTip(Texto(TxtConfigurarImpressao, m_lingua));
    setWindowTitle(m_windowTitle);
}

void frm_Visualizar::AjustaForm() {
    m_barHeight = rounded(kImprimir.height / m_twipsPerPixelY + 4);
    const ViewerSettings settings;
    const StoredGeometry stored{settings.number(SettingKey::Left), settings.number(SettingKey::Top),
                                settings.number(SettingKey::Width),
                                settings.number(SettingKey::Height)};
    m_startGeometry =
        startGeometry(stored, currentScreen(*this, m_twipsPerPixelX, m_twipsPerPixelY));
    m_placedFrame = m_frameMeasure();
    setOuterGeometry(m_startGeometry);
    pic_Visualizar->move(kPageMargin, kPageMargin);
    layoutClient();
    const int zoom = rounded(settings.number(SettingKey::Zoom));
    cmb_Zoom->setCurrentIndex(zoom >= 0 && zoom < cmb_Zoom->count() ? zoom : 2);
}

void frm_Visualizar::layoutClient() {
    pnl_Barra->setGeometry(0, 0, width(), m_barHeight);
    lne_Barra[1]->setGeometry(0, m_barHeight - 1, width(), 1);
    lne_Barra[0]->setGeometry(0, m_barHeight - 2, width(), 1);
    int findHeight = 0;
    if (m_reading != nullptr && m_reading->findBar()->isVisible()) {
        findHeight = m_reading->findBar()->barHeight();
        m_reading->findBar()->setGeometry(0, height() - findHeight, width(), findHeight);
    }
    pic_Fundo->setGeometry(0, m_barHeight, width(),
                           std::max(0, height() - m_barHeight - findHeight));
}

QRect frm_Visualizar::outerGeometry() const {
    return QRect(pos(), size() + m_frameMeasure());
}

void frm_Visualizar::setOuterGeometry(const QRect& outer) {
    // A window's position is its frame's; its size is the client's.
    move(outer.topLeft());
    resize(outer.size() - m_frameMeasure());
}

void frm_Visualizar::placeOnceFramed() {
    if (m_framed || !isVisible()) {
        return;
    }
    const QSize frame = m_frameMeasure();
    if (frame == m_placedFrame) {
        return;
    }
    m_placedFrame = frame;
    setOuterGeometry(m_startGeometry);
    m_framed = frame != QSize(0, 0);
}

void frm_Visualizar::fillWorkArea() {
    setOuterGeometry(workAreaGeometry(currentScreen(*this, m_twipsPerPixelX, m_twipsPerPixelY)));
}

void frm_Visualizar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeOnceFramed();
    // The window itself holds the focus until a page shows: no button is pressed by Space.
    if (!m_focusPlaced) {
        m_focusPlaced = true;
        setFocus(Qt::OtherFocusReason);
    }
}

void frm_Visualizar::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeOnceFramed();
}

void frm_Visualizar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeOnceFramed();
    if (m_ajustando || isMinimized()) {
        return;
    }
    m_ajustando = true;
    const QSize outer = outerGeometry().size();
    const QSize wanted =
        atLeastMinimum(outer, currentScreen(*this, m_twipsPerPixelX, m_twipsPerPixelY));
    if (wanted != outer) {
        resize(wanted - (outer - size()));
    }
    m_ajustando = false;
    layoutClient();
    AplicarZoom(0);
}

void frm_Visualizar::saveSettings() {
    ViewerSettings settings;
    const int zoom = cmb_Zoom->currentIndex();
    if (zoom >= 0 && QString::number(zoom) != settings.text(SettingKey::Zoom)) {
        settings.setText(SettingKey::Zoom, QString::number(zoom));
    }
    const QRect outer = outerGeometry();
    settings.setText(SettingKey::Left, QString::number(outer.x() * m_twipsPerPixelX));
    settings.setText(SettingKey::Top, QString::number(outer.y() * m_twipsPerPixelY));
    settings.setText(SettingKey::Width, QString::number(outer.width() * m_twipsPerPixelX));
    settings.setText(SettingKey::Height, QString::number(outer.height() * m_twipsPerPixelY));
}

} // namespace qof::app
