#include "Exemplos/Etiquetas/rlt_Etiquetas.h"

#include "Exemplos/Etiquetas/CaixaMensagem.h"
#include "Exemplos/Etiquetas/Conexao.h"
#include "Exemplos/Etiquetas/ErroPrograma.h"
#include "Exemplos/Etiquetas/EtiquetasPular.h"
#include "Exemplos/Etiquetas/MensagemEnvio.h"
#include "Exemplos/Etiquetas/MensagemErro.h"
#include "Exemplos/Etiquetas/PosicaoCampo.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Recordset.h"
#include "platform/text/NumberText.h"
#include "platform/widgets/TwipsLayout.h"

namespace qof::etiquetas {

using widgets::pixels;

namespace {

constexpr std::int32_t kCorTextoBotao = static_cast<std::int32_t>(0x80000012);

struct CampoProjeto {
    int left, top, width, height; // twips inside the label
    const char* campo;
    std::int16_t tipocampo;
    qof::report::FieldFont fonte;
};

const std::array<CampoProjeto, 3> kCampos{{
    {180, 150, 1080, 240, "Municipio", 0, {"Arial", 9.75, false, false}},
    {180, 405, 3660, 255, "Nome", 6, {"Times New Roman", 11.25, false, true}},
    {165, 660, 1125, 285, "FaixaCEP", 6, {"Times New Roman", 12, true, false}},
}};

double milimetrosDeTwips(double twips) {
    return twips / qof::report::kTwipsPerMm;
}

} // namespace

// Relays the engine's events to the form's handlers.
class rlt_Etiquetas::Eventos : public qof::report::ReportEvents {
public:
    explicit Eventos(rlt_Etiquetas& form) : m_form(form) {}

    void IniciarRelatorio(bool Impressora, std::int16_t& Cancelar) override {
        (void)Cancelar;
        if (m_form.m_passo) {
            m_form.m_passo->IniciarRelatorio(Impressora);
        }
    }
    void ImprimiuRegistro(std::int16_t& Cancelar) override {
        (void)Cancelar;
        if (m_form.m_passo) {
            m_form.m_passo->ImprimiuRegistro();
        }
    }
    void FormulaCampo(const std::string& Campo, qof::database::Value& Valor) override {
        if (m_form.m_passo) {
            Valor = m_form.m_passo->FormulaCampo(Campo);
        }
    }
    void Erro(std::int32_t Numero) override {
        // A job handed to a printer that did not take it: the box names the printer too.
        const qof::report::ReportMain::SentJob& job = m_form.m_relatorio.lastJob();
        if (Numero >= 0 && !job.printer.empty() && job.pages == 0) {
            registraErro(Numero,
                         QStringLiteral("As etiquetas não foram enviadas para a impressora “%1”.")
                             .arg(QString::fromStdString(job.printer)));
        }
        m_form.MostraErro(Numero);
    }

private:
    rlt_Etiquetas& m_form;
};

rlt_Etiquetas::rlt_Etiquetas(const QString& pasta, qof::report::ReportOutput* saida,
                             QWidget* parent)
    : QWidget(parent), m_pasta(pasta), m_eventos(std::make_unique<Eventos>(*this)) {
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPointSizeF(8.25);
    setFont(fonte);
    resize(pixels(this, 5070), pixels(this, 2190));
    // Never shown, not even when its parent window is shown after it was made.
    hide();

    // Design-time settings of the engine's controls.
    m_relatorio.setPagina(9);
    m_relatorio.setRegua(true);
    m_relatorio.setTitulo("Etiquetas");
    m_relatorio.setPaginareal(true);
    m_relatorio.setHtmlunico(true);
    m_relatorio.setDetailSection(&m_det);
    m_relatorio.setEvents(m_eventos.get());
    m_relatorio.setOutput(saida);

    m_det.setWidth(milimetrosDeTwips(3960));
    m_det.setHeight(milimetrosDeTwips(1440));
    for (const CampoProjeto& projeto : kCampos) {
        qof::report::ReportField& campo = m_det.addField();
        campo.setLeft(projeto.left);
        campo.setTop(projeto.top);
        campo.setWidth(projeto.width);
        campo.setHeight(projeto.height);
        campo.setCampo(projeto.campo);
        campo.setTipocampo(projeto.tipocampo);
        campo.setFont(projeto.fonte);
        campo.setForecolor(kCorTextoBotao);
    }
}

rlt_Etiquetas::~rlt_Etiquetas() = default;

void rlt_Etiquetas::setAltura(double mm) {
    m_det.setHeight(static_cast<float>(mm));
}

void rlt_Etiquetas::setLargura(double mm) {
    m_det.setWidth(static_cast<float>(mm));
}

void rlt_Etiquetas::setMargemSuperior(double mm) {
    m_relatorio.setMargemSuperior(mm);
}

void rlt_Etiquetas::setMargemInferior(double mm) {
    m_relatorio.setMargemInferior(mm);
}

void rlt_Etiquetas::setMargemEsquerda(double mm) {
    m_relatorio.setMargemEsquerda(mm);
}

void rlt_Etiquetas::setColunas(std::int16_t colunas) {
    m_relatorio.setColunas(static_cast<std::uint8_t>(colunas));
    m_relatorio.setColumnGap(0);
}

void rlt_Etiquetas::setPapel(std::int32_t codigo) {
    m_relatorio.setPagina(codigo);
}

void rlt_Etiquetas::setEspacoHorizontal(double mm) {
    m_espacoHorizontal = mm;
}

void rlt_Etiquetas::setEspacoVertical(double mm) {
    m_espacoVertical = mm;
}

void rlt_Etiquetas::setLinhaInicio(std::int16_t linha) {
    m_linhaInicio = linha;
}

void rlt_Etiquetas::setColunaInicio(std::int16_t coluna) {
    m_colunaInicio = coluna;
}

std::int16_t rlt_Etiquetas::EtiquetasPular() const {
    return m_passo ? m_passo->etiquetasPular() : m_etiquetasPular;
}

void rlt_Etiquetas::Config() {
    limpaErro();
    Registros = std::make_unique<qof::database::Recordset>();
    Conexao = conexao(m_pasta);
    preparaExecucao();
    try {
        ConfiguraCampos();
        Registros->Open("SELECT * FROM Municipios WHERE Left(Municipio,2) = '42' ORDER BY Nome",
                        Conexao, qof::database::CursorType::Static);
    } catch (const qof::database::DatabaseError& erro) {
        registraErro(erro.number(), QString::fromUtf8(erro.what()));
        mostraMensagem(this, {IconeMensagem::Erro, QStringLiteral("Impressão"),
                              QStringLiteral("Não foi possível ler os dados das etiquetas.\r\n") +
                                  QString::fromUtf8(erro.what())});
        Registros.reset();
        return;
    }

    const int colunas = m_relatorio.Colunas();
    m_colunaInicio = colunaInicioAjustada(colunas, m_colunaInicio);
    m_etiquetasPular = calculaEtiquetasPular(m_linhaInicio, m_colunaInicio, colunas);
    if (!(Registros->isEOF() && Registros->isBOF())) {
        Registros->MoveLast();
        Registros->MoveFirst();
        m_relatorio.setTotalRegistros(
            static_cast<std::int32_t>(Registros->RecordCount() + m_etiquetasPular));
    }
    m_passo = std::make_unique<PassoEtiquetas>(*Registros, m_etiquetasPular);
    m_relatorio.setRecordset(Registros.get());
    m_relatorio.Executar();

    const bool falhou = m_passo->falhou();
    m_etiquetasPular = m_passo->etiquetasPular();
    m_relatorio.setRecordset(nullptr);
    m_passo.reset();
    Registros->Close();
    Registros.reset();
    // A failure inside the events (an unknown column, say) left its labels' fields empty;
    // say so once, now that the run is over.
    if (falhou) {
        MostraErro(erroAtual().numero);
    }
    informaEnvio();
}

void rlt_Etiquetas::ImprimirContornos() {
    limpaErro();
    preparaExecucao();
    m_relatorio.runOutlineSheet();
    informaEnvio();
}

void rlt_Etiquetas::preparaExecucao() {
    m_relatorio.setLabelMode(true);
    m_relatorio.setCopies(1);
    // Set here rather than by the setters: the engine's Colunas clears the column gap.
    m_relatorio.setColumnGap(qof::text::toInt32HalfEven(twipsDeMilimetros(m_espacoHorizontal)));
    m_relatorio.setRowGap(qof::text::toInt32HalfEven(twipsDeMilimetros(m_espacoVertical)));
}

void rlt_Etiquetas::informaEnvio() {
    const qof::report::ReportMain::SentJob& enviado = m_relatorio.lastJob();
    if (enviado.pages > 0) {
        mostraMensagem(this, mensagemEnvio(QString::fromStdString(enviado.printer), enviado.pages));
    }
}

void rlt_Etiquetas::ConfiguraCampos() {
    using namespace qof::database;
    Recordset campos;
    campos.setCursorLocation(CursorLocation::Client);
    campos.Open("SELECT * FROM CamposEtiqueta", Conexao, CursorType::Static);
    const double larguraDet = twipsDeMilimetros(m_det.Width());
    while (!campos.isEOF()) {
        const qof::database::Value numero = campos.Fields("Index").value;
        const double indice = qof::text::roundHalfEven(numero.toDouble());
        // Only the fields 0..2 exist; a row for another index, or for none, has nothing to
        // place.
        if (!numero.isNull() && indice >= 0 && indice < static_cast<double>(m_det.fieldCount())) {
            qof::report::ReportField& campo = m_det.field(static_cast<std::size_t>(indice));
            campo.setCampo(campos.Fields("Campo").value.toString());
            const PosicaoCampo posicao = posicaoCampo(
                campos.Fields("Top").value.toDouble(), campos.Fields("Left").value.toDouble(),
                campos.Fields("Width").value.toDouble(), larguraDet);
            campo.setTop(posicao.top);
            campo.setLeft(posicao.left);
            campo.setWidth(posicao.width);
            campo.setFormato(campos.Fields("Formato").value.toString());
        }
        campos.MoveNext();
    }
    campos.Close();
}

void rlt_Etiquetas::MostraErro(std::int32_t numero) {
    mostraMensagem(this, mensagemErro(numero, erroAtual()));
}

} // namespace qof::etiquetas
