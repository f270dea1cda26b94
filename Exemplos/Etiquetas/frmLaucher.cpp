#include "Exemplos/Etiquetas/frmLaucher.h"

#include "Exemplos/Etiquetas/Twips.h"
#include "Exemplos/Etiquetas/frmConfEtiqueta.h"
#include "platform/colors/SystemColors.h"
#include "platform/widgets/TwipsLayout.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

namespace qof::etiquetas {

using widgets::posicionar;

namespace {

// The page's name: the application title and ".htm".
constexpr auto kPagina = "Etiquetas.htm";
constexpr std::int32_t kCorFaceBotao = static_cast<std::int32_t>(0x8000000F);

QColor corWindows(std::int32_t valor) {
    const std::int32_t cor = qof::colors::resolveColor(valor);
    return QColor(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

} // namespace

frmLaucher::frmLaucher(const QString& pasta, QWidget* parent,
                       frmConfEtiqueta::FabricaRelatorio fabrica)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_pasta(pasta), m_fabrica(std::move(fabrica)) {
    setWindowTitle(QStringLiteral("Quorvane"));
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    dimensionarCentralizado(this, 6180, 5025);

    wb = new QTextBrowser(this);
    wb->setObjectName(QStringLiteral("wb"));
    wb->setOpenExternalLinks(true);
    posicionar(wb, 0, 0, 6180, 4455);

    cmd = new QPushButton(QStringLiteral("Iniciar"), this);
    cmd->setObjectName(QStringLiteral("cmd"));
    posicionar(cmd, 4875, 4545, 1215, 390);
    QPalette paleta = cmd->palette();
    paleta.setColor(QPalette::Button, corWindows(kCorFaceBotao));
    cmd->setPalette(paleta);
    connect(cmd, &QPushButton::clicked, this, &frmLaucher::cmd_Click);

    Form_Load();
}

void frmLaucher::Form_Load() {
    const QString pagina = m_pasta + u'/' + QString::fromLatin1(kPagina);
    if (QFileInfo(pagina).isReadable()) {
        wb->setSource(QUrl::fromLocalFile(pagina));
        return;
    }
    wb->setHtml(QStringLiteral("<p>A página de apresentação deste exemplo (%1) não foi "
                               "encontrada na pasta do programa.</p>"
                               "<p>Pressione <b>Iniciar</b> para configurar e imprimir as "
                               "etiquetas.</p>")
                    .arg(pagina.toHtmlEscaped()));
}

void frmLaucher::cmd_Click() {
    if (m_configuracao == nullptr) {
        m_configuracao = new frmConfEtiqueta(m_pasta, this, m_fabrica);
        connect(m_configuracao, &frmConfEtiqueta::execucaoTerminada, this,
                &frmLaucher::aoTerminarExecucao);
    }
    m_configuracao->show();
    m_configuracao->raise();
    m_configuracao->activateWindow();
}

void frmLaucher::closeEvent(QCloseEvent* event) {
    if (m_configuracao != nullptr && m_configuracao->emExecucao()) {
        // Ending the program now would end the run under the open viewer or the spooler.
        m_fecharAoTerminar = true;
        hide();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void frmLaucher::aoTerminarExecucao() {
    if (m_fecharAoTerminar) {
        m_fecharAoTerminar = false;
        close();
    }
}

} // namespace qof::etiquetas
