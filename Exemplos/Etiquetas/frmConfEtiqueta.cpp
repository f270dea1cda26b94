#include "Exemplos/Etiquetas/frmConfEtiqueta.h"

#include "Exemplos/Etiquetas/CaixaMensagem.h"
#include "Exemplos/Etiquetas/Conexao.h"
#include "Exemplos/Etiquetas/ErroPrograma.h"
#include "Exemplos/Etiquetas/Twips.h"
#include "Exemplos/Etiquetas/rlt_Etiquetas.h"
#include "engine/report/ReportErrors.h"
#include "platform/database/DatabaseError.h"
#include "platform/widgets/TwipsLayout.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qof::etiquetas {

using widgets::posicionar;

namespace {

const QString kTitulo = QStringLiteral("Configura Etiqueta");

struct Rotulo {
    const char* texto; // UTF-8
    int left, top;     // twips
};

// The label array lbl(0..14).
constexpr std::array<Rotulo, 15> kRotulos{{
    {"Modelo", 210, 105},
    {"Altura", 3360, 225},
    {"Largura", 3225, 585},
    {"Margem Sup.", 2820, 945},
    {"Margem Inf.", 2925, 1305},
    {"Margem Esq.", 2835, 1665},
    {"mm", 4830, 225},
    {"mm", 4830, 585},
    {"mm", 4830, 945},
    {"mm", 4830, 1305},
    {"mm", 4830, 1665},
    {"Etiquetas por Linha", 2400, 2025},
    {"Iniciar impressão na Etiqueta da", 210, 810},
    {"Linha", 210, 1125},
    {"Coluna", 1290, 1125},
}};

// The engine takes the number of labels per row as a byte.
constexpr int kColunasMaximo = 255;

} // namespace

frmConfEtiqueta::frmConfEtiqueta(const QString& pasta, QWidget* owner, FabricaRelatorio fabrica)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_pasta(pasta), m_fabrica(std::move(fabrica)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitulo);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    dimensionarCentralizado(this, 5325, 2475);
    if (!m_fabrica) {
        m_fabrica = [this](QWidget* pai) {
            return std::make_unique<rlt_Etiquetas>(m_pasta, nullptr, pai);
        };
    }
    criarControles();
    Form_Load();
}

frmConfEtiqueta::~frmConfEtiqueta() = default;

QLineEdit* frmConfEtiqueta::caixa(const char* nome, int left, int top, int width,
                                  const QString& texto) {
    auto* box = new QLineEdit(texto, this);
    box->setObjectName(QString::fromLatin1(nome));
    box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    posicionar(box, left, top, width, 315);
    box->installEventFilter(this);
    return box;
}

void frmConfEtiqueta::criarControles() {
    for (std::size_t i = 0; i < kRotulos.size(); ++i) {
        lbl[i] = new QLabel(QString::fromUtf8(kRotulos[i].texto), this);
        posicionar(lbl[i], kRotulos[i].left, kRotulos[i].top);
    }
    // Created in tab order.
    cmbModelo = new QComboBox(this);
    cmbModelo->setObjectName(QStringLiteral("cmbModelo"));
    cmbModelo->setEditable(false);
    posicionar(cmbModelo, 195, 315, 2520, 330);
    txtLinIni = caixa("txtLinIni", 705, 1065, 465, QStringLiteral("1"));
    txtColIni = caixa("txtColIni", 1890, 1065, 465, QStringLiteral("1"));
    chkVisualizar = new QCheckBox(QStringLiteral("Visualizar Impressão"), this);
    chkVisualizar->setObjectName(QStringLiteral("chkVisualizar"));
    posicionar(chkVisualizar, 210, 1605, 1860, 270);
    chkVisualizar->setChecked(true);
    cmdImprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    posicionar(cmdImprimir, 195, 1920, 1215, 345);
    txtAltura = caixa("txtAltura", 3855, 165, 885, QStringLiteral("0"));
    txtLargura = caixa("txtLargura", 3855, 525, 885, QStringLiteral("0"));
    txtMSup = caixa("txtMSup", 3855, 885, 885, QStringLiteral("0"));
    txtMInf = caixa("txtMInf", 3855, 1245, 885, QStringLiteral("0"));
    txtMEsq = caixa("txtMEsq", 3855, 1605, 885, QStringLiteral("0"));
    txtColunas = caixa("txtColunas", 3855, 1965, 885, QStringLiteral("1"));

    // In the free room right of "Imprimir", left of "Etiquetas por Linha".
    cmdTeste = new QPushButton(QStringLiteral("Teste"), this);
    cmdTeste->setObjectName(QStringLiteral("cmdTeste"));
    cmdTeste->setToolTip(QStringLiteral("Imprime uma folha com o contorno de cada etiqueta do "
                                        "modelo, para conferir o alinhamento com a folha de "
                                        "etiquetas antes de imprimir"));
    posicionar(cmdTeste, 1485, 1920, 840, 345);

    connect(cmbModelo, &QComboBox::currentIndexChanged, this, &frmConfEtiqueta::cmbModelo_Click);
    connect(cmdImprimir, &QPushButton::clicked, this, &frmConfEtiqueta::cmdImprimir_Click);
    connect(cmdTeste, &QPushButton::clicked, this, &frmConfEtiqueta::cmdTeste_Click);
}

void frmConfEtiqueta::Form_Load() {
    Modelos.clear();
    try {
        std::vector<Modelo> lidos = carregaModelos(conexao(m_pasta));
        Modelos = std::move(lidos);
    } catch (const qof::database::DatabaseError& erro) {
        registraErro(erro.number(), QString::fromUtf8(erro.what()));
        mostraMensagem(this, {IconeMensagem::Erro, kTitulo,
                              QStringLiteral("Não foi possível ler os modelos de etiqueta.\r\n") +
                                  QString::fromUtf8(erro.what())});
        return;
    }
    const QSignalBlocker semSinais(cmbModelo);
    for (const Modelo& modelo : Modelos) {
        cmbModelo->addItem(modelo.nome);
    }
    if (cmbModelo->count() > 0) {
        cmbModelo->setCurrentIndex(0);
        cmbModelo_Click();
    }
}

void frmConfEtiqueta::cmbModelo_Click() {
    const int i = cmbModelo->currentIndex();
    if (i < 0 || i >= static_cast<int>(Modelos.size())) {
        return;
    }
    const QLocale locale;
    const Modelo& modelo = Modelos[static_cast<std::size_t>(i)];
    m_folha = modelo;
    // The closed list is narrower than most model names; the tip shows the whole name.
    cmbModelo->setToolTip(modelo.nome);
    txtAltura->setText(textoDouble(modelo.Altura, locale));
    txtLargura->setText(textoDouble(modelo.Largura, locale));
    txtMEsq->setText(textoDouble(modelo.MargemEsq, locale));
    txtMSup->setText(textoDouble(modelo.MargemSup, locale));
    txtMInf->setText(textoDouble(modelo.MargemInf, locale));
    txtColunas->setText(QString::number(modelo.Colunas));
}

bool frmConfEtiqueta::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // A context menu or a switch to another program does not leave the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(event)->reason();
        auto* box = qobject_cast<QLineEdit*>(watched);
        if (box != nullptr && motivo != Qt::PopupFocusReason &&
            motivo != Qt::ActiveWindowFocusReason) {
            const bool inteiro = box == txtColunas || box == txtLinIni || box == txtColIni;
            box->setText(
                ValidaCampo(box->text(), inteiro ? TipoValor::Inteiro16 : TipoValor::Double,
                            inteiro ? QStringLiteral("1") : QStringLiteral("0"), QLocale()));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmConfEtiqueta::cmdImprimir_Click() {
    executa([](rlt_Etiquetas& relatorio) { relatorio.Config(); });
}

void frmConfEtiqueta::cmdTeste_Click() {
    executa([](rlt_Etiquetas& relatorio) { relatorio.ImprimirContornos(); });
}

std::unique_ptr<rlt_Etiquetas> frmConfEtiqueta::preparaRelatorio() {
    if (m_emExecucao) {
        mostraMensagem(this, mensagemErro(qof::report::errors::ReportRunning, erroAtual()));
        return nullptr;
    }
    const QLocale locale;
    // The boxes hold numbers once they lose the focus; a text that still reads as none counts
    // as the box's default.
    auto comprimento = [&](const QLineEdit* box) {
        return lerDouble(box->text(), locale).value_or(0);
    };
    auto contagem = [&](const QLineEdit* box) {
        return lerInteiro16(box->text(), locale).value_or(std::int16_t{1});
    };

    const std::int16_t colunas = contagem(txtColunas);
    if (colunas < 0 || colunas > kColunasMaximo) {
        txtColunas->setText(QStringLiteral("1"));
        mostraMensagem(this, {IconeMensagem::Aviso, kTitulo,
                              QStringLiteral("O número de etiquetas por linha deve estar "
                                             "entre 0 e %1.")
                                  .arg(kColunasMaximo)});
        return nullptr;
    }

    // The engine would call a label without a positive size a missing detail section.
    if (!(comprimento(txtAltura) > 0) || !(comprimento(txtLargura) > 0)) {
        mostraMensagem(this, {IconeMensagem::Aviso, kTitulo,
                              QStringLiteral("A altura e a largura da etiqueta devem ser "
                                             "maiores que zero.")});
        return nullptr;
    }

    std::unique_ptr<rlt_Etiquetas> relatorio = m_fabrica(this);
    relatorio->setAltura(comprimento(txtAltura));
    relatorio->setLargura(comprimento(txtLargura));
    relatorio->setMargemEsquerda(comprimento(txtMEsq));
    relatorio->setMargemSuperior(comprimento(txtMSup));
    relatorio->setMargemInferior(comprimento(txtMInf));
    relatorio->setColunas(colunas);
    relatorio->setLinhaInicio(contagem(txtLinIni));
    relatorio->setColunaInicio(contagem(txtColIni));
    relatorio->setPapel(m_folha.Papel);
    relatorio->setEspacoHorizontal(m_folha.EspacoHoriz);
    relatorio->setEspacoVertical(m_folha.EspacoVert);

    relatorio->Relatorio().setVisualizar(chkVisualizar->isChecked());
    if (!relatorio->Relatorio().Visualizar()) {
        relatorio->Relatorio().setImprimirSemVisualizar(true);
    }
    return relatorio;
}

void frmConfEtiqueta::executa(const std::function<void(rlt_Etiquetas&)>& executar) {
    std::unique_ptr<rlt_Etiquetas> relatorio = preparaRelatorio();
    if (!relatorio) {
        return;
    }
    m_emExecucao = true;
    executar(*relatorio);
    relatorio.reset();
    m_emExecucao = false;
    if (m_fecharAoTerminar) {
        m_fecharAoTerminar = false;
        close();
    }
    emit execucaoTerminada();
}

void frmConfEtiqueta::closeEvent(QCloseEvent* event) {
    if (m_emExecucao) {
        // Unloading now would delete the window under the running "Imprimir".
        m_fecharAoTerminar = true;
        hide();
        event->ignore();
        return;
    }
    Form_Unload();
    QWidget::closeEvent(event);
}

void frmConfEtiqueta::Form_Unload() {
    Modelos.clear();
}

} // namespace qof::etiquetas
