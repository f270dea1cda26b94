// The whole program on the sample database, printing through a private CUPS scheduler: the
// launcher, "Iniciar", the first model, printing from row 2, column 2, preview cleared,
// "Imprimir". The PDF queue's output is read back with pdftotext: every Santa Catarina
// municipality, in Portuguese order, at its label's place, after four blank labels.
#include "Exemplos/Etiquetas/Conexao.h"
#include "Exemplos/Etiquetas/frmConfEtiqueta.h"
#include "Exemplos/Etiquetas/frmLaucher.h"
#include "Exemplos/Etiquetas/tests/CaixaCapturada.h"
#include "platform/database/Recordset.h"
#include "platform/testsupport/PrivateCupsd.h"
#include "platform/testsupport/RunProgram.h"
#include "platform/testsupport/WidgetApplication.h"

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

namespace qof::etiquetas {
namespace {

namespace fs = std::filesystem;
using qof::testsupport::cupsdFolder;
using qof::testsupport::waitForIdleQueues;

constexpr double kPontosPorMm = 72.0 / 25.4;

struct Linha {
    int pagina;  // from 0
    double x, y; // points from the page's top left corner
    QString texto;
};

QString semEntidades(QString texto) {
    texto.replace("&apos;", "'").replace("&#39;", "'").replace("&quot;", "\"");
    texto.replace("&lt;", "<").replace("&gt;", ">");
    return texto.replace("&amp;", "&");
}

// The text lines of a PDF with their places, as pdftotext -bbox-layout reports them.
std::vector<Linha> linhasDoPdf(const fs::path& pdf, double& larguraPagina, double& alturaPagina) {
    const QString xhtml = QString::fromStdString(
        testsupport::runProgram({"pdftotext", "-bbox-layout", pdf.string(), "-"}).out);
    std::vector<Linha> linhas;
    const QRegularExpression pagina(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    const QRegularExpression linha(R"re(<line xMin="([\d.]+)" yMin="([\d.]+)"[^>]*>(.*?)</line>)re",
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression palavra(R"re(<word[^>]*>(.*?)</word>)re");
    int numero = -1;
    qsizetype inicio = 0;
    for (;;) {
        const QRegularExpressionMatch p = pagina.match(xhtml, inicio);
        const qsizetype fim = p.hasMatch() ? p.capturedStart() : xhtml.size();
        if (numero >= 0) {
            auto l = linha.globalMatch(xhtml.mid(inicio, fim - inicio));
            while (l.hasNext()) {
                const QRegularExpressionMatch m = l.next();
                QStringList palavras;
                auto w = palavra.globalMatch(m.captured(3));
                while (w.hasNext()) {
                    palavras << semEntidades(w.next().captured(1));
                }
                linhas.push_back({numero, m.captured(1).toDouble(), m.captured(2).toDouble(),
                                  palavras.join(' ')});
            }
        }
        if (!p.hasMatch()) {
            break;
        }
        larguraPagina = p.captured(1).toDouble();
        alturaPagina = p.captured(2).toDouble();
        ++numero;
        inicio = p.capturedEnd();
    }
    return linhas;
}

class EtiquetasCupsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qof::testsupport::ensureWidgetApplication(); }

    void SetUp() override {
        if (cupsdFolder().empty()) {
            GTEST_SKIP() << "no private CUPS scheduler";
        }
    }
};

TEST_F(EtiquetasCupsTest, LabelsFromRowTwoColumnTwoReachThePrinterInOrder) {
    QLocale::setDefault(QLocale(QStringLiteral("pt_BR")));
    const QString pasta = QStringLiteral(QOF_ETIQUETAS_PASTA);

    // The records as the program's query gives them.
    QStringList nomes;
    qof::database::Recordset registros;
    registros.Open("SELECT * FROM Municipios WHERE Left(Municipio,2) = '42' ORDER BY Nome",
                   conexao(pasta), qof::database::CursorType::Static);
    for (; !registros.isEOF(); registros.MoveNext()) {
        nomes << QString::fromStdString(registros.Fields("Nome").value.toString());
    }
    registros.Close();
    ASSERT_GT(nomes.size(), 200);

    frmLaucher launcher(pasta);
    launcher.show();
    launcher.cmd->click();
    frmConfEtiqueta* janela = launcher.configuracao();
    ASSERT_NE(janela, nullptr);
    ASSERT_GT(janela->cmbModelo->count(), 0);
    janela->cmbModelo->setCurrentIndex(0);
    const Modelo modelo = janela->modelos().at(0);
    ASSERT_EQ(modelo.Colunas, 3);
    janela->txtLinIni->setText(QStringLiteral("2"));
    janela->txtColIni->setText(QStringLiteral("2"));
    janela->chkVisualizar->setChecked(false);
    const std::vector<testing::CaixaLida> caixas =
        testing::capturaCaixas([&] { janela->cmdImprimir->click(); });
    for (const testing::CaixaLida& caixa : caixas) {
        ADD_FAILURE() << "message box: " << caixa.texto.toStdString();
    }
    ASSERT_TRUE(waitForIdleQueues(120));

    std::vector<fs::path> pdfs;
    for (const auto& entrada : fs::recursive_directory_iterator(cupsdFolder() / "pdf")) {
        if (entrada.path().extension() == ".pdf") {
            pdfs.push_back(entrada.path());
        }
    }
    ASSERT_EQ(pdfs.size(), 1u);
    double largura = 0, altura = 0;
    const std::vector<Linha> linhas = linhasDoPdf(pdfs[0], largura, altura);
    EXPECT_NEAR(largura, 595.3, 1.0); // A4
    EXPECT_NEAR(altura, 841.9, 1.0);

    // Nome is the field at 7.14 mm from the label's top, 3.18 mm from its left edge.
    const int linhasPorFolha = static_cast<int>(
        std::floor((297.0 - modelo.MargemSup - modelo.MargemInf) / modelo.Altura + 1e-9));
    const int porFolha = linhasPorFolha * modelo.Colunas;
    const int pular = 4;
    std::vector<const Linha*> achadas;
    for (const Linha& linha : linhas) {
        if (nomes.contains(linha.texto)) {
            achadas.push_back(&linha);
        }
    }
    if (static_cast<qsizetype>(achadas.size()) != nomes.size()) {
        for (const QString& nome : nomes) {
            if (std::none_of(achadas.begin(), achadas.end(),
                             [&](const Linha* linha) { return linha->texto == nome; })) {
                ADD_FAILURE() << "not on the pages: " << nome.toStdString();
            }
        }
    }
    ASSERT_EQ(static_cast<qsizetype>(achadas.size()), nomes.size());
    for (qsizetype i = 0; i < nomes.size(); ++i) {
        const Linha& linha = *achadas[static_cast<std::size_t>(i)];
        const int k = static_cast<int>(i) + pular;
        const int naFolha = k % porFolha;
        const double x =
            (modelo.MargemEsq + (naFolha % modelo.Colunas) * modelo.Largura + 3.18) * kPontosPorMm;
        const double y =
            (modelo.MargemSup + (naFolha / modelo.Colunas) * modelo.Altura + 7.14) * kPontosPorMm;
        SCOPED_TRACE("label " + std::to_string(k) + ": " + linha.texto.toStdString());
        ASSERT_EQ(linha.texto, nomes[i]);
        EXPECT_EQ(linha.pagina, k / porFolha);
        EXPECT_NEAR(linha.x, x, 3.0);
        EXPECT_NEAR(linha.y, y, 4.0);
    }
    // Portuguese order, as a reader sees it on paper.
    EXPECT_LT(nomes.indexOf("Águas Mornas"), nomes.indexOf("Alfredo Wagner"));
    EXPECT_LT(nomes.indexOf("Águas Mornas"), nomes.indexOf("Balneário Camboriú"));
    EXPECT_LT(nomes.indexOf("Ibirama"), nomes.indexOf("Içara"));
    EXPECT_LT(nomes.indexOf("Içara"), nomes.indexOf("Ilhota"));
    // The four first labels of the first sheet stay blank: nothing above the second row, and
    // nothing in the second row's first label.
    const double segundaLinha = (modelo.MargemSup + modelo.Altura) * kPontosPorMm;
    const double segundaColuna = (modelo.MargemEsq + modelo.Largura) * kPontosPorMm;
    for (const Linha& linha : linhas) {
        if (linha.pagina == 0) {
            EXPECT_FALSE(linha.y < segundaLinha - 1 ||
                         (linha.y < segundaLinha + modelo.Altura * kPontosPorMm &&
                          linha.x < segundaColuna - 1))
                << linha.texto.toStdString() << " at " << linha.x << ", " << linha.y;
        }
    }
    const int folhas = (static_cast<int>(nomes.size()) + pular + porFolha - 1) / porFolha;
    EXPECT_EQ(linhas.back().pagina + 1, folhas);
}

// A hung print service (the scheduler stopped): "Imprimir" without preview says so in a box of
// its own, after a short question during which the window keeps handling its events.
TEST_F(EtiquetasCupsTest, ASilentPrintServiceIsNamedAndTheWindowStaysResponsive) {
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
