#include "qofview/printing/frm_Configurar.h"

#include "platform/widgets/TwipsLayout.h"
#include "qofview/app/TextTable.h"
#include "qofview/printing/PrintIcons.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace qof::viewerprinting {

using app::Texto;
using widgets::pixels;
using widgets::posicionar;

namespace {

template <typename Control>
Control* criar(QWidget* parent, int left, int top, int width = 0, int height = 0) {
    auto* control = new Control(parent);
    posicionar(control, left, top, width, height);
    return control;
}

QRadioButton* opcao(QWidget* parent, QButtonGroup* group, int id, int left, int top) {
    auto* option = criar<QRadioButton>(parent, left, top);
    group->addButton(option, id);
    return option;
}

// Checks option `id` of the group, or none when `id` is -1.
void marcar(QButtonGroup* group, int id) {
    group->setExclusive(false);
    for (QAbstractButton* button : group->buttons()) {
        button->setChecked(group->id(button) == id);
    }
    group->setExclusive(true);
}

void preencher(QComboBox* combo, const std::vector<EntradaLista>& entries, int selected) {
    combo->clear();
    for (const EntradaLista& entry : entries) {
        combo->addItem(entry.texto, entry.codigo);
    }
    combo->setCurrentIndex(selected);
}

} // namespace

frm_Configurar::frm_Configurar(qof::printing::Printers& printers,
                               const qof::printing::PrinterCapabilities& spooler, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_dados(printers, spooler) {
    setModal(false);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);
    setFixedSize(pixels(this, 6825), pixels(this, 4455));
    criarControles();
}

void frm_Configurar::criarControles() {
    lbl_Impressora = criar<QLabel>(this, 240, 90);
    cmb_Printers = criar<QComboBox>(this, 240, 330, 3450, 330);
    lbl_Papel = criar<QLabel>(this, 240, 720);
    cmb_PrinterPapers = criar<QComboBox>(this, 240, 945, 3450, 330);
    cmb_PrinterPapers->setEnabled(false);
    lbl_Bandeja = criar<QLabel>(this, 240, 1350);
    cmb_PrinterBins = criar<QComboBox>(this, 240, 1575, 3450, 330);

    fra_Paginas = criar<QGroupBox>(this, 240, 1995, 3450, 1740);
    m_pagina = new QButtonGroup(this);
    opt_Pagina[0] = opcao(fra_Paginas, m_pagina, PaginaTodas, 210, 255);
    opt_Pagina[1] = opcao(fra_Paginas, m_pagina, PaginaDe, 210, 615);
    txt_PaginaDe = criar<QLineEdit>(fra_Paginas, 1065, 600, 435, 315);
    lbl_To = criar<QLabel>(fra_Paginas, 1665, 660);
    lbl_To->setAlignment(Qt::AlignCenter);
    txt_PaginaAte = criar<QLineEdit>(fra_Paginas, 1905, 600, 435, 315);
    opt_Pagina[2] = opcao(fra_Paginas, m_pagina, PaginaSelecao, 210, 960);
    txt_Selecao = criar<QLineEdit>(fra_Paginas, 225, 1275, 2970, 315);

    fra_Cores = criar<QGroupBox>(this, 3795, 225, 2790, 990);
    m_cor = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) {
        img_Cor[k] = criar<QLabel>(fra_Cores, 210, 300, 480, 480);
    }
    img_Cor[0]->setPixmap(icone(IconeImpressao::BrancoPreto));
    img_Cor[1]->setPixmap(icone(IconeImpressao::Colorido));
    opt_Cor[0] = opcao(fra_Cores, m_cor, CorBrancoPreto, 810, 270);
    opt_Cor[1] = opcao(fra_Cores, m_cor, CorColorido, 810, 570);

    fra_Orientacao = criar<QGroupBox>(this, 3795, 1260, 2790, 990);
    fra_Orientacao->setEnabled(false);
    m_orientacao = new QButtonGroup(this);
    for (int k = 0; k < 2; ++k) {
        img_Orientacao[k] = criar<QLabel>(fra_Orientacao, 210, 345, 480, 480);
    }
    img_Orientacao[0]->setPixmap(icone(IconeImpressao::Retrato));
    img_Orientacao[1]->setPixmap(icone(IconeImpressao::Paisagem));
    opt_Orientacao[0] = opcao(fra_Orientacao, m_orientacao, OrientacaoRetrato, 810, 300);
    opt_Orientacao[1] = opcao(fra_Orientacao, m_orientacao, OrientacaoPaisagem, 810, 615);

    fra_Qualidade = criar<QGroupBox>(this, 3795, 2295, 2790, 1440);
    m_qualidade = new QButtonGroup(this);
    const int alturas[] = {240, 510, 780, 1050};
    for (int k = 0; k < 4; ++k) {
        opt_Qualidade[k] = opcao(fra_Qualidade, m_qualidade, k, 195, alturas[k]);
    }
    txt_Dpi = criar<QLineEdit>(fra_Qualidade, 1785, 1020, 525, 315);
    lbl_Dpi = criar<QLabel>(fra_Qualidade, 2400, 1072);
    lbl_Dpi->setText(QStringLiteral("dpi"));
    lbl_Dpi->adjustSize();

    lbl_Copias = criar<QLabel>(this, 270, 3937);
    txt_Copias = criar<QLineEdit>(this, 1005, 3885, 480, 315);
    cmd_Ok = criar<QPushButton>(this, 4095, 3885, 1155, 345);
    cmd_Ok->setText(QStringLiteral("Ok"));
    cmd_Ok->setDefault(true);
    cmd_Cancela = criar<QPushButton>(this, 5430, 3885, 1155, 345);

    connect(cmb_Printers, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        lerTextos();
        m_dados.SelectPrinter(index);
        mostrar();
    });
    connect(cmb_PrinterBins, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { m_dados.bandejaSelecionada = index; });
    connect(m_pagina, &QButtonGroup::idClicked, this,
            [this](int id) { m_dados.pagina = static_cast<OpcaoPagina>(id); });
    for (QLineEdit* box : {txt_PaginaDe, txt_PaginaAte}) {
        connect(box, &QLineEdit::textEdited, this, [this] {
            lerTextos();
            m_dados.PaginaTextoAlterado();
            marcar(m_pagina, m_dados.pagina);
        });
    }
    connect(m_cor, &QButtonGroup::idClicked, this, [this](int id) {
        m_dados.cor = static_cast<OpcaoCor>(id);
        mostrar();
    });
    connect(m_orientacao, &QButtonGroup::idClicked, this, [this](int id) {
        m_dados.orientacao = static_cast<OpcaoOrientacao>(id);
        mostrar();
    });
    connect(m_qualidade, &QButtonGroup::idClicked, this,
            [this](int id) { m_dados.qualidade = static_cast<OpcaoQualidade>(id); });
    txt_Dpi->installEventFilter(this);
    txt_Copias->installEventFilter(this);
    connect(cmd_Ok, &QPushButton::clicked, this, &frm_Configurar::accept);
    connect(cmd_Cancela, &QPushButton::clicked, this, &frm_Configurar::reject);
}

void frm_Configurar::Carregar() {
    const std::int16_t lingua = m_dados.LinguaInterface;
    setWindowTitle(Texto(app::TxtConfigurarImpressao, lingua));
    lbl_Impressora->setText(Texto(app::TxtImpressora, lingua));
    lbl_Papel->setText(Texto(app::TxtTamanhoPapel, lingua));
    lbl_Bandeja->setText(Texto(app::TxtOrigemPapel, lingua));
    fra_Paginas->setTitle(Texto(app::TxtPaginas, lingua));
    opt_Pagina[0]->setText(Texto(app::TxtTodas, lingua));
    opt_Pagina[1]->setText(Texto(app::TxtDe, lingua));
    lbl_To->setText(Texto(app::TxtAte, lingua));
    opt_Pagina[2]->setText(Texto(app::TxtSelecao, lingua));
    fra_Cores->setTitle(Texto(app::TxtCor, lingua));
    opt_Cor[0]->setText(Texto(app::TxtBrancoPreto, lingua));
    opt_Cor[1]->setText(Texto(app::TxtColorido, lingua));
    fra_Orientacao->setTitle(Texto(app::TxtOrientacao, lingua));
    opt_Orientacao[0]->setText(Texto(app::TxtRetrato, lingua));
    opt_Orientacao[1]->setText(Texto(app::TxtPaisagem, lingua));
    fra_Qualidade->setTitle(Texto(app::TxtResolucao, lingua));
    opt_Qualidade[0]->setText(Texto(app::TxtAlta, lingua));
    opt_Qualidade[1]->setText(Texto(app::TxtNormal, lingua));
    opt_Qualidade[2]->setText(Texto(app::TxtRascunho, lingua));
    opt_Qualidade[3]->setText(Texto(app::TxtPersonalizada, lingua));
    lbl_Copias->setText(Texto(app::TxtCopias, lingua));
    cmd_Cancela->setText(Texto(app::TxtCancelar, lingua));
    for (QWidget* control : std::initializer_list<QWidget*>{
             lbl_Impressora, lbl_Papel, lbl_Bandeja, lbl_To, lbl_Copias, opt_Pagina[0],
             opt_Pagina[1], opt_Pagina[2], opt_Cor[0], opt_Cor[1], opt_Orientacao[0],
             opt_Orientacao[1], opt_Qualidade[0], opt_Qualidade[1], opt_Qualidade[2],
             opt_Qualidade[3]}) {
        control->adjustSize();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    m_dados.Load();
    mostrar();
}

void frm_Configurar::LoadPapers() {
    m_dados.LoadPapers();
    preencher(cmb_PrinterPapers, m_dados.papeis, m_dados.papelSelecionado);
}

void frm_Configurar::mostrar() {
    cmb_Printers->clear();
    for (const std::string& name : m_dados.impressoras) {
        cmb_Printers->addItem(QString::fromStdString(name));
    }
    cmb_Printers->setCurrentIndex(m_dados.impressoraSelecionada);
    preencher(cmb_PrinterPapers, m_dados.papeis, m_dados.papelSelecionado);
    preencher(cmb_PrinterBins, m_dados.bandejas, m_dados.bandejaSelecionada);
    fra_Paginas->setEnabled(m_dados.paginasHabilitadas);
    opt_Pagina[2]->setEnabled(m_dados.selecaoHabilitada);
    txt_Selecao->setEnabled(m_dados.selecaoHabilitada);
    marcar(m_pagina, m_dados.pagina);
    txt_PaginaDe->setText(m_dados.paginaDe);
    txt_PaginaAte->setText(m_dados.paginaAte);
    marcar(m_cor, m_dados.cor);
    marcar(m_orientacao, m_dados.orientacao);
    // The chosen option's icon is shown, the other hidden.
    for (int k = 0; k < 2; ++k) {
        img_Cor[k]->setVisible(m_dados.cor == k || (m_dados.cor < 0 && k == 0));
        img_Orientacao[k]->setVisible(m_dados.orientacao == k ||
                                      (m_dados.orientacao < 0 && k == 0));
    }
    marcar(m_qualidade, m_dados.qualidade);
    txt_Dpi->setText(m_dados.dpi);
    txt_Copias->setText(m_dados.copias);
}

void frm_Configurar::lerTextos() {
    m_dados.paginaDe = txt_PaginaDe->text();
    m_dados.paginaAte = txt_PaginaAte->text();
    m_dados.dpi = txt_Dpi->text();
    m_dados.copias = txt_Copias->text();
}

bool frm_Configurar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        lerTextos();
        if (watched == txt_Dpi) {
            m_dados.DpiLeft();
            txt_Dpi->setText(m_dados.dpi);
        } else if (watched == txt_Copias) {
            m_dados.CopiasLeft();
            txt_Copias->setText(m_dados.copias);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frm_Configurar::LoopEspera() {
    m_waitDone = false;
    // Waiting for the next event instead of spinning keeps the processor free meanwhile.
    while (!m_waitDone) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void frm_Configurar::terminar(bool ok) {
    lerTextos();
    if (ok) {
        m_dados.Ok();
    } else {
        m_dados.Cancelar();
    }
    m_waitDone = true;
    hide();
}

void frm_Configurar::accept() {
    terminar(true);
}

void frm_Configurar::reject() {
    terminar(false);
}

} // namespace qof::viewerprinting
