#include "qofview/printing/frm_Impressao.h"

#include "platform/widgets/TwipsLayout.h"
#include "qofview/app/TextTable.h"
#include "qofview/printing/ctk_AnmPrn.h"
#include "qofview/reportfile/Projeto.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace qof::viewerprinting {

using app::Texto;
using widgets::pixels;
using widgets::posicionar;

namespace {

QFont fonte(const char* family, double points, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFrame* linha(QWidget* parent, QPalette::ColorRole role, int left, int top, int width) {
    auto* line = new QFrame(parent);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, palette.color(role));
    line->setPalette(palette);
    posicionar(line, left, top, width, 15);
    return line;
}

} // namespace

frm_Impressao::frm_Impressao(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setModal(false);
    setFixedSize(pixels(this, 4830), pixels(this, 1740));

    lbl_Titulo = new QLabel(this);
    lbl_Titulo->setAlignment(Qt::AlignCenter);
    lbl_Titulo->setWordWrap(true);
    lbl_Titulo->setFont(fonte("Times New Roman", 12, true));
    posicionar(lbl_Titulo, 75, 75, 4650, 1005);

    linha(this, QPalette::Shadow, 0, 1155, 4830);
    linha(this, QPalette::Light, -15, 1170, 4830);

    Anm_Impressora = new ctk_AnmPrn(this);
    posicionar(Anm_Impressora, 75, 1185, 480, 480);

    lbl_Msg = new QLabel(this);
    lbl_Msg->setFont(fonte("Arial", 8.25));
    posicionar(lbl_Msg, 675, 1365, 2865, 210);

    cmd_Cancela = new QPushButton(this);
    cmd_Cancela->setFont(fonte("Arial", 8.25));
    cmd_Cancela->setAutoDefault(false);
    posicionar(cmd_Cancela, 3675, 1290, 1095, 375);
    connect(cmd_Cancela, &QPushButton::clicked, this, &frm_Impressao::reject);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    setLinguaInterface(app::LinguaPortugues);

    m_run.mostrarProgresso = [this](const QString& line) {
        lbl_Msg->setText(line);
        lbl_Msg->repaint();
    };
    // After every page: a zero-length wait, then the pending window events.
    m_run.ceder = [] {
        qof::reportfile::Esperar(0);
        QCoreApplication::processEvents();
    };
}

void frm_Impressao::setLinguaInterface(std::int16_t lingua) {
    cmd_Cancela->setText(Texto(app::TxtCancelar, lingua));
    cmd_Cancela->setToolTip(Texto(app::TxtCancelaImpressao, lingua));
    lbl_Msg->setText(Texto(app::TxtImprimindoAguarde, lingua));
    m_tag = Texto(app::TxtImprimindoPagina, lingua);
    m_run.setPrefixoProgresso(m_tag);
}

void frm_Impressao::setTitulo(const QString& nomeArquivo) {
    // A zero-width space after each separator lets a name without blanks wrap instead of
    // being cut at both sides of the label.
    QString texto;
    for (const QChar c : nomeArquivo) {
        texto += c;
        if (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.')) {
            texto += QChar(0x200B);
        }
    }
    lbl_Titulo->setText(texto);
}

FimImpressao frm_Impressao::Imprimir(qof::printing::PrinterDevice& printer,
                                     const std::string& documentName) {
    return m_run.Imprimir(printer, documentName);
}

void frm_Impressao::reject() {
    if (m_run.EmAndamento()) {
        m_run.setCancelar(true);
        return;
    }
    hide();
}

void frm_Impressao::closeEvent(QCloseEvent* event) {
    // A close that does not come from the program asks for cancellation while printing; the
    // window stays until the run has ended.
    if (m_run.EmAndamento()) {
        m_run.setCancelar(true);
        event->ignore();
        return;
    }
    event->accept();
}

void frm_Impressao::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        Anm_Impressora->setAnimar(isActiveWindow());
    }
    QDialog::changeEvent(event);
}

void frm_Impressao::hideEvent(QHideEvent* event) {
    Anm_Impressora->setAnimar(false);
    QDialog::hideEvent(event);
}

} // namespace qof::viewerprinting
