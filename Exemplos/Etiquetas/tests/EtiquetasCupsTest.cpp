// The whole program on the sample database, printing through a private CUPS scheduler: the
// launcher, "Iniciar", a model, the first label, preview cleared, "Imprimir" (and "Teste").
// The PDF queue's output is read back with pdftotext -bbox: the paper of the model, every
// Santa Catarina municipality in Portuguese order on its own label, each word inside its
// label's rectangle as the published sheet places it, and each column starting at the left
// margin plus its pitch times its index.
#include "Exemplos/Etiquetas/Conexao.h"
#include "Exemplos/Etiquetas/frmConfEtiqueta.h"
#include "Exemplos/Etiquetas/frmLaucher.h"
#include "Exemplos/Etiquetas/tests/CaixaCapturada.h"
#include "platform/database/Recordset.h"
#include "testsupport/PrivateCupsd.h"
#include "testsupport/RunProgram.h"
#include "testsupport/WidgetApplication.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>

namespace qof::etiquetas {
namespace {

namespace fs = std::filesystem;
using qof::testsupport::cupsdFolder;
using qof::testsupport::waitForIdleQueues;

constexpr double kMmPorPonto = 25.4 / 72.0;

struct Palavra {
    int pagina;                    // from 0
    double xMin, yMin, xMax, yMax; // mm from the page's top left corner
    QString texto;
};

struct Pdf {
    double largura = 0, altura = 0; // of the first page, mm
    int paginas = 0;
    std::vector<Palavra> palavras;
};

QString semEntidades(QString texto) {
    texto.replace("&apos;", "'").replace("&#39;", "'").replace("&quot;", "\"");
    texto.replace("&lt;", "<").replace("&gt;", ">");
    return texto.replace("&amp;", "&");
}

// The words of a PDF with their boxes, as pdftotext -bbox reports them.
Pdf lePdf(const fs::path& arquivo) {
    const QString xhtml = QString::fromStdString(
        testsupport::runProgram({"pdftotext", "-bbox", arquivo.string(), "-"}).out);
    const QRegularExpression item(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)re");
    Pdf pdf;
    auto it = item.globalMatch(xhtml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        if (m.capturedLength(1) > 0) {
            if (pdf.paginas++ == 0) {
                pdf.largura = m.captured(1).toDouble() * kMmPorPonto;
                pdf.altura = m.captured(2).toDouble() * kMmPorPonto;
            }
            continue;
        }
        pdf.palavras.push_back(
            {pdf.paginas - 1, m.captured(3).toDouble() * kMmPorPonto,
             m.captured(4).toDouble() * kMmPorPonto, m.captured(5).toDouble() * kMmPorPonto,
             m.captured(6).toDouble() * kMmPorPonto, semEntidades(m.captured(7))});
    }
    return pdf;
}

// The one PDF the queue has written since the last call (older ones are removed).
fs::path novoPdf() {
    std::vector<fs::path> pdfs;
    for (const auto& entrada : fs::recursive_directory_iterator(cupsdFolder() / "pdf")) {
        if (entrada.path().extension() == ".pdf") {
            pdfs.push_back(entrada.path());
        }
    }
    EXPECT_EQ(pdfs.size(), 1u);
    return pdfs.empty() ? fs::path() : pdfs.front();
}

void removePdfs() {
    for (const auto& entrada : fs::recursive_directory_iterator(cupsdFolder() / "pdf")) {
        if (entrada.path().extension() == ".pdf") {
            fs::remove(entrada.path());
        }
    }
}

// A model's sheet as the label program lays it out (mm).
struct Folha {
    double esquerda, topo, largura, altura, passoH, passoV;
    int colunas, linhas;

    // The label (row by row from 0 on its sheet) whose rectangle holds (x, y); -1 for none.
    int etiqueta(double x, double y) const {
        const int c = static_cast<int>(std::floor((x - esquerda) / passoH));
        const int r = static_cast<int>(std::floor((y - topo) / passoV));
        if (c < 0 || c >= colunas || r < 0 || r >= linhas) {
            return -1;
        }
        return r * colunas + c;
    }
    double x(int k) const { return esquerda + (k % colunas) * passoH; }
    double y(int k) const { return topo + (k / colunas) * passoV; }
};

// Within rounding to printer pixels and to twips.
constexpr double kFolga = 0.05;   // mm, a word against its label's edges
constexpr double kPrecisao = 0.2; // mm, a label's start

class EtiquetasCupsFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qof::testsupport::ensureWidgetApplication(); }

    void SetUp() override {
        if (cupsdFolder().empty()) {
            GTEST_SKIP() << "no private CUPS scheduler";
        }
    }
};

class EtiquetasCupsTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { qof::testsupport::ensureWidgetApplication(); }

    void SetUp() override {
        if (cupsdFolder().empty()) {
            GTEST_SKIP() << "no private CUPS scheduler";
        }
        QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
        m_pasta = QStringLiteral(QOF_ETIQUETAS_PASTA);
        qof::database::Recordset registros;
        registros.Open("SELECT * FROM Municipios WHERE Left(Municipio,2) = '42' ORDER BY Nome",
                       conexao(m_pasta), qof::database::CursorType::Static);
        for (; !registros.isEOF(); registros.MoveNext()) {
            m_nomes << QString::fromStdString(registros.Fields("Nome").value.toString());
        }
        registros.Close();
        ASSERT_GT(m_nomes.size(), 200);
        removePdfs();

        // The program, model GetParam() and its first label, the preview cleared.
        m_launcher = std::make_unique<frmLaucher>(m_pasta);
        m_launcher->show();
        m_launcher->cmd->click();
        m_janela = m_launcher->configuracao();
        ASSERT_NE(m_janela, nullptr);
        ASSERT_GT(m_janela->cmbModelo->count(), GetParam());
        m_janela->cmbModelo->setCurrentIndex(GetParam());
        const Modelo modelo = m_janela->modelos().at(static_cast<std::size_t>(GetParam()));
        m_carta = modelo.Papel == 1;
        const double alturaPapel = m_carta ? 279.4 : 297.0;
        const int linhas = static_cast<int>(
            std::floor((alturaPapel - modelo.MargemSup - modelo.MargemInf + modelo.EspacoVert) /
                           (modelo.Altura + modelo.EspacoVert) +
                       1e-9));
        m_folha = {modelo.MargemEsq,
                   modelo.MargemSup,
                   modelo.Largura,
                   modelo.Altura,
                   modelo.Largura + modelo.EspacoHoriz,
                   modelo.Altura + modelo.EspacoVert,
                   modelo.Colunas,
                   linhas};
        m_janela->chkVisualizar->setChecked(false);
    }

    // Presses `botao` and waits for the queue: the one message box shown, and the PDF printed,
    // on the model's paper.
    Pdf imprime(QPushButton* botao, QString& mensagem) {
        const std::vector<testing::CaixaLida> caixas =
            testing::capturaCaixas([&] { botao->click(); });
        EXPECT_TRUE(waitForIdleQueues(120));
        EXPECT_EQ(caixas.size(), 1u);
        mensagem = caixas.empty() ? QString() : caixas[0].texto;
        const Pdf pdf = lePdf(novoPdf());
        EXPECT_NEAR(pdf.largura, m_carta ? 215.9 : 210.0, 0.5);
        EXPECT_NEAR(pdf.altura, m_carta ? 279.4 : 297.0, 0.5);
        return pdf;
    }

    QString m_pasta;
    QStringList m_nomes;
    std::unique_ptr<frmLaucher> m_launcher;
    frmConfEtiqueta* m_janela = nullptr;
    Folha m_folha{};
    bool m_carta = false;
};

TEST_P(EtiquetasCupsTest, EveryLabelPrintsOnItsPlaceOfThePublishedSheet) {
    const int indice = GetParam();
    const Folha& folha = m_folha;
    // The first model starts on row 2, column 2 of the first sheet.
    const int pular = indice == 0 ? folha.colunas + 1 : 0;
    if (indice == 0) {
        m_janela->txtLinIni->setText(QStringLiteral("2"));
        m_janela->txtColIni->setText(QStringLiteral("2"));
    }
    QString mensagem;
    const Pdf pdf = imprime(m_janela->cmdImprimir, mensagem);

    const int porFolha = folha.colunas * folha.linhas;
    const int folhas = (static_cast<int>(m_nomes.size()) + pular + porFolha - 1) / porFolha;
    EXPECT_EQ(
        mensagem.toStdString(),
        QStringLiteral("%1 páginas enviadas para a impressora “PDF”.").arg(folhas).toStdString());
    EXPECT_EQ(pdf.paginas, folhas);

    // Each word inside the rectangle of the label that holds its corner; the words of each
    // label by line, top to bottom.
    std::map<int, std::map<int, std::vector<const Palavra*>>> linhasDe; // label, line (0.1 mm)
    for (const Palavra& p : pdf.palavras) {
        const int k = folha.etiqueta(p.xMin + kFolga, p.yMin + kFolga);
        SCOPED_TRACE(p.texto.toStdString() + " on page " + std::to_string(p.pagina + 1));
        ASSERT_GE(k, 0) << "outside every label: " << p.xMin << ", " << p.yMin;
        EXPECT_GE(p.xMin, folha.x(k) - kFolga);
        EXPECT_GE(p.yMin, folha.y(k) - kFolga);
        EXPECT_LE(p.xMax, folha.x(k) + folha.largura + kFolga) << "past the right edge";
        EXPECT_LE(p.yMax, folha.y(k) + folha.altura + kFolga) << "past the bottom edge";
        linhasDe[p.pagina * porFolha + k][static_cast<int>(std::lround(p.yMin * 10))].push_back(&p);
    }

    // Label k holds record k - pular: Municipio, Nome (whole, or the start that fits) and
    // FaixaCEP; the labels before it are blank.
    ASSERT_EQ(linhasDe.size(), static_cast<std::size_t>(m_nomes.size()));
    EXPECT_EQ(linhasDe.begin()->first, pular);
    std::map<int, double> inicioDaColuna; // column -> the Nome lines' smallest left edge less 3.18
    int cortados = 0;
    std::optional<double> deslocamento;
    for (const auto& [k, linhas] : linhasDe) {
        const int registro = k - pular;
        ASSERT_LT(registro, m_nomes.size());
        SCOPED_TRACE("label " + std::to_string(k) + ": " + m_nomes[registro].toStdString());
        ASSERT_EQ(linhas.size(), 3u);
        auto nome = std::next(linhas.begin());
        QStringList palavras;
        for (const Palavra* p : nome->second) {
            palavras << p->texto;
        }
        const QString texto = palavras.join(' ');
        EXPECT_TRUE(m_nomes[registro].startsWith(texto)) << texto.toStdString();
        cortados += texto == m_nomes[registro] ? 0 : 1;
        const double esquerda = nome->second.front()->xMin - 3.18;
        const int coluna = (k % porFolha) % folha.colunas;
        EXPECT_NEAR(esquerda, folha.x(k % porFolha), kPrecisao);
        // Rows at their pitch: the name lies as far below its label's top on every label (the
        // text's box starts a little below the field's top, by the font's ascent).
        const double abaixo = nome->second.front()->yMin - folha.y(k % porFolha);
        if (!deslocamento) {
            deslocamento = abaixo;
            EXPECT_NEAR(abaixo, 7.14, 1.5);
        }
        EXPECT_NEAR(abaixo, *deslocamento, kPrecisao);
        inicioDaColuna.try_emplace(coluna, esquerda);
        inicioDaColuna[coluna] = std::min(inicioDaColuna[coluna], esquerda);
    }
    // The first label of each column starts at the margin plus the pitch times its index.
    ASSERT_EQ(inicioDaColuna.size(), static_cast<std::size_t>(folha.colunas));
    for (const auto& [coluna, inicio] : inicioDaColuna) {
        EXPECT_NEAR(inicio, folha.esquerda + coluna * folha.passoH, kPrecisao) << coluna;
    }
    // Only the narrow labels shorten names.
    if (folha.largura > 60) {
        EXPECT_EQ(cortados, 0);
    }
    if (indice == 0) {
        // Portuguese order, as a reader sees it on paper.
        EXPECT_LT(m_nomes.indexOf("Águas Mornas"), m_nomes.indexOf("Alfredo Wagner"));
        EXPECT_LT(m_nomes.indexOf("Ibirama"), m_nomes.indexOf("Içara"));
        EXPECT_LT(m_nomes.indexOf("Içara"), m_nomes.indexOf("Ilhota"));
    }
}

TEST_P(EtiquetasCupsTest, TesteSendsOneSheetOfNumberedOutlinesAtTheLabelsPlaces) {
    const Folha& folha = m_folha;
    QString mensagem;
    const Pdf pdf = imprime(m_janela->cmdTeste, mensagem);
    EXPECT_EQ(mensagem.toStdString(), "1 página enviada para a impressora “PDF”.");
    EXPECT_EQ(pdf.paginas, 1);
    const int porFolha = folha.colunas * folha.linhas;
    ASSERT_EQ(pdf.palavras.size(), static_cast<std::size_t>(porFolha));
    std::vector<int> numeros;
    for (const Palavra& p : pdf.palavras) {
        const int numero = p.texto.toInt();
        SCOPED_TRACE(p.texto.toStdString());
        ASSERT_GE(numero, 1);
        ASSERT_LE(numero, porFolha);
        numeros.push_back(numero);
        // Each number 1 mm inside its label's corner (its text box a little lower: the ascent).
        EXPECT_NEAR(p.xMin - 1, folha.x(numero - 1), kPrecisao);
        EXPECT_NEAR(p.yMin - pdf.palavras.front().yMin,
                    folha.y(numero - 1) - folha.y(pdf.palavras.front().texto.toInt() - 1),
                    kPrecisao);
        EXPECT_NEAR(p.yMin - 1, folha.y(numero - 1), 1.0);
    }
    std::sort(numeros.begin(), numeros.end());
    EXPECT_EQ(std::adjacent_find(numeros.begin(), numeros.end()), numeros.end()) << "each once";
}

// The ten models of the sample database; the first is the common A4 sheet of 21 labels, the
// seventh the Letter sheet of 30.
INSTANTIATE_TEST_SUITE_P(Modelos, EtiquetasCupsTest, ::testing::Range(0, 10));

// A hung print service (the scheduler stopped): "Imprimir" without preview says so in a box of
// its own, after a short question during which the window keeps handling its events.
TEST_F(EtiquetasCupsFixture, ASilentPrintServiceIsNamedAndTheWindowStaysResponsive) {
    const QString pasta = QStringLiteral(QOF_ETIQUETAS_PASTA);
    frmLaucher launcher(pasta);
    launcher.show();
    launcher.cmd->click();
    frmConfEtiqueta* janela = launcher.configuracao();
    ASSERT_NE(janela, nullptr);
    ASSERT_GT(janela->cmbModelo->count(), 0);
    janela->chkVisualizar->setChecked(false);
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(100);
    std::vector<testing::CaixaLida> caixas;
    {
        testsupport::FrozenScheduler frozen;
        ASSERT_TRUE(frozen.frozen());
        caixas = testing::capturaCaixas([&] { janela->cmdImprimir->click(); });
    }
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].titulo, QString("Impressão"));
    EXPECT_EQ(caixas[0].texto, QString("O serviço de impressão deste computador não responde"));
    EXPECT_GT(ticks, 5) << "the window's timer did not run while the print service was asked";
}

} // namespace
} // namespace qof::etiquetas
