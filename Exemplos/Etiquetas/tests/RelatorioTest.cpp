// The report form over the engine with a recorded output: fields placed from CamposEtiqueta,
// the record count with the blank labels, the engine's and the program's errors in their boxes,
// database failures.
#include "Exemplos/Etiquetas/ErroPrograma.h"
#include "Exemplos/Etiquetas/PosicaoCampo.h"
#include "Exemplos/Etiquetas/rlt_Etiquetas.h"
#include "Exemplos/Etiquetas/tests/BancoTeste.h"
#include "Exemplos/Etiquetas/tests/CaixaCapturada.h"
#include "Exemplos/Etiquetas/tests/SaidaGravada.h"
#include "engine/report/ReportErrors.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/reportfile/qvxFile.h"

#include <QTest>
#include <cmath>
#include <map>

using namespace qof::etiquetas;
using namespace qof::etiquetas::testing;

namespace {

double twips(double mm) {
    return mm * 1440.0 / 25.4;
}

bool perto(double a, double b) {
    return qAbs(a - b) < 1e-6;
}

// The texts of the boxes shown.
QStringList textos(const std::vector<CaixaLida>& caixas) {
    QStringList lidos;
    for (const CaixaLida& caixa : caixas) {
        lidos << caixa.texto;
    }
    return lidos;
}

QString enviadas(int paginas) {
    return paginas == 1
               ? QStringLiteral("1 página enviada para a impressora “PDF”.")
               : QStringLiteral("%1 páginas enviadas para a impressora “PDF”.").arg(paginas);
}

// The label slot (row by row, from 0, on the first sheet) of each record's upper-case Nome in
// a run of the labels of formulario(): 63.5 mm wide, 38 mm high, three a row. Positions in the
// report file are twips from the margins.
class SlotsDosNomes : public qof::reportfile::PageRecordVisitor {
public:
    std::map<QString, int> lugares; // first sheet only
    QStringList nomes;              // every sheet, in order
    int paginas = 0;
    int pagina = 0;

    void textRecord(const qof::reportfile::TextRecord& r) override {
        const QString texto = QString::fromStdU16String(r.Text);
        if (texto.startsWith(QStringLiteral("CIDADE "))) {
            const int coluna = static_cast<int>(std::floor(r.Left / twips(63.5)));
            const int linha = static_cast<int>(std::floor(r.Top / twips(38)));
            if (pagina == 1) {
                lugares[texto] = linha * 3 + coluna;
            }
            nomes << texto;
        }
    }
    void imageRecord(const qof::reportfile::ImageRecord&) override {}
    void lineRecord(const qof::reportfile::LineRecord&) override {}
    void shapeRecord(const qof::reportfile::ShapeRecord&) override {}
};

SlotsDosNomes leSlots(const std::string& arquivo) {
    qof::printing::MemoryPrinters impressoras;
    impressoras.add("Memory");
    qof::reportfile::qvxFile relatorio(impressoras);
    SlotsDosNomes lidos;
    if (!relatorio.OpenFile(arquivo)) {
        return lidos;
    }
    lidos.paginas = relatorio.EndPage() - relatorio.StartPage() + 1;
    for (int pagina = relatorio.StartPage(); pagina <= relatorio.EndPage(); ++pagina) {
        lidos.pagina = pagina - relatorio.StartPage() + 1;
        relatorio.PrintPage(lidos, pagina);
    }
    relatorio.CloseFile();
    return lidos;
}

} // namespace

class RelatorioTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        limpaErro();
        m_banco = std::make_unique<BancoTeste>();
        m_saida = std::make_unique<SaidaGravada>();
    }

    void cleanup() {
        m_saida.reset();
        m_banco.reset();
    }

    // A form with A4 labels of 38 x 63.5 mm, three a row.
    std::unique_ptr<rlt_Etiquetas> formulario(int linha, int coluna) {
        auto form = std::make_unique<rlt_Etiquetas>(m_banco->pasta(), m_saida.get());
        form->setAltura(38);
        form->setLargura(63.5);
        form->setMargemEsquerda(5);
        form->setMargemSuperior(10);
        form->setMargemInferior(10);
        form->setColunas(3);
        form->setLinhaInicio(static_cast<std::int16_t>(linha));
        form->setColunaInicio(static_cast<std::int16_t>(coluna));
        return form;
    }

    void theRunCountsTheBlankLabels_data() {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("pular");
        QTest::addColumn<int>("total");
        QTest::newRow("row 2, column 2") << 2 << 2 << 4 << 14;
        QTest::newRow("row 1, column 1") << 1 << 1 << 0 << 10;
        QTest::newRow("column 5 of 3") << 1 << 5 << 2 << 12;
    }

    void theRunCountsTheBlankLabels() {
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(int, pular);
        QFETCH(int, total);
        const std::vector<LinhaCampo> campos = camposPadrao();
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(10);
        m_banco->criar(nullptr, &campos, &municipios);
        auto form = formulario(linha, coluna);
        int pularNaEntrega = -1;
        SlotsDosNomes lidos;
        m_saida->aoEntregar = [&] {
            pularNaEntrega = form->EtiquetasPular();
            lidos = leSlots(m_saida->arquivo);
        };
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { form->Config(); });
        QCOMPARE(textos(caixas), QStringList{enviadas(1)});
        QCOMPARE(caixas[0].icone, QMessageBox::Information);
        QCOMPARE(caixas[0].titulo, QString("Impressão"));
        QCOMPARE(m_saida->previews + m_saida->prints, 1);
        QCOMPARE(form->Relatorio().TotalRegistros(), total);
        // Every blank label was produced before the engine handed the run over.
        QCOMPARE(pularNaEntrega, 0);
        QCOMPARE(int{form->EtiquetasPular()}, 0);
        // The first `pular` labels are blank; the records follow in order, one a label.
        QCOMPARE(lidos.paginas, 1);
        QCOMPARE(lidos.lugares.size(), std::size_t{10});
        for (int i = 1; i <= 10; ++i) {
            const QString nome = QStringLiteral("CIDADE %1").arg(i, 2, 10, QLatin1Char('0'));
            QCOMPARE(lidos.lugares[nome], pular + i - 1);
        }
    }

    void noColumnsPrintsEveryRecord() {
        // The engine lays 0 labels a row out as 1; no record may be lost to the blank ones.
        const std::vector<LinhaCampo> campos = camposPadrao();
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(10);
        m_banco->criar(nullptr, &campos, &municipios);
        auto form = formulario(1, 1);
        form->setColunas(0);
        SlotsDosNomes lidos;
        m_saida->aoEntregar = [&] { lidos = leSlots(m_saida->arquivo); };
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { form->Config(); });
        QCOMPARE(textos(caixas), QStringList{enviadas(2)}); // 7 rows of 1 a sheet
        QCOMPARE(form->Relatorio().TotalRegistros(), 10);
        QStringList esperados;
        for (int i = 1; i <= 10; ++i) {
            esperados << QStringLiteral("CIDADE %1").arg(i, 2, 10, QLatin1Char('0'));
        }
        QCOMPARE(lidos.nomes, esperados);
    }

    void fieldsArePlacedFromCamposEtiqueta() {
        const std::vector<LinhaCampo> campos{
            {0, QStringLiteral("Municipio"), 2.5, 3, 20, QString()},
            {1, QStringLiteral("Nome"), 7, 4, 200, QStringLiteral(">")}, // passes the edge
            {7, QStringLiteral("Municipio"), 1, 1, 1, QString()},        // no such field
            {-1, QStringLiteral("Nome"), 1, 1, 1, QString()},            // nor does this one
            {2, QStringLiteral("FaixaCEP"), 12, 53.5, 10, QString()},    // ends at the edge
        };
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(2);
        m_banco->criar(nullptr, &campos, &municipios);
        auto form = formulario(1, 1);
        form->Relatorio().setVisualizar(true);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { form->Config(); });
        QVERIFY2(caixas.empty(), caixas.empty() ? "" : qPrintable(caixas[0].texto));
        const double largura = twips(63.5);

        const auto& f0 = form->rpfDet(0);
        QCOMPARE(f0.Campo(), std::string("Municipio"));
        QVERIFY(perto(f0.Top(), twips(2.5)));
        QVERIFY(perto(f0.Left(), twips(3)));
        QVERIFY(perto(f0.Width(), twips(20)));
        QCOMPARE(f0.Formato(), std::string());

        const auto& f1 = form->rpfDet(1);
        QCOMPARE(f1.Campo(), std::string("Nome"));
        QCOMPARE(f1.Formato(), std::string(">"));
        QVERIFY(perto(f1.Left(), twips(4)));
        QVERIFY2(perto(f1.Left() + f1.Width(), largura), qPrintable(QString::number(f1.Width())));

        const auto& f2 = form->rpfDet(2);
        QCOMPARE(f2.Campo(), std::string("FaixaCEP"));
        QVERIFY(perto(f2.Left(), twips(53.5)));
        QVERIFY(perto(f2.Width(), twips(10)));
        QCOMPARE(form->Det().fieldCount(), std::size_t{3});
        // The design fonts stay.
        QCOMPARE(f1.font().name, std::string("Times New Roman"));
        QVERIFY(f1.font().italic);
        QVERIFY(f2.font().bold);
        QCOMPARE(f0.forecolor(), static_cast<std::int32_t>(0x80000012));
    }

    void noRecordsGivesTheEnginesMessage() {
        const std::vector<LinhaCampo> campos = camposPadrao();
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(0); // 41 and 43 only
        m_banco->criar(nullptr, &campos, &municipios);
        auto form = formulario(1, 1);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { form->Config(); });
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].icone, QMessageBox::Information);
        QCOMPARE(caixas[0].titulo, QString("Impressão"));
        QCOMPARE(caixas[0].texto, QString("Não há registros a imprimir"));
        QCOMPARE(form->Relatorio().TotalRegistros(), 0);
        QCOMPARE(m_saida->previews + m_saida->prints, 0);
    }

    void aJobThePrinterRefusesNamesThePrinter() {
        const std::vector<LinhaCampo> campos = camposPadrao();
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(3);
        m_banco->criar(nullptr, &campos, &municipios);
        m_saida->resultadoImpressao = qof::report::errors::PrinterFailure;
        auto form = formulario(1, 1);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { form->Config(); });
        QCOMPARE(m_saida->prints, 1);
        QCOMPARE(textos(caixas), QStringList{QStringLiteral(
                                     "Erro não previsto:482\nErro de impressora\nAs "
                                     "etiquetas não foram enviadas para a impressora “PDF”.")});
        QCOMPARE(caixas[0].icone, QMessageBox::Critical);
    }

    void aRuntimeNumberGivesAnErrorBox() {
        auto form = formulario(1, 1);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { form->MostraErro(5); });
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].icone, QMessageBox::Critical);
        QCOMPARE(caixas[0].titulo, QString("Impressão"));
        QCOMPARE(caixas[0].texto,
                 QString("Erro não previsto:5\nChamada de procedimento ou argumento inválido"));
    }

    void aMissingTableIsNamedAndNothingRuns() {
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(3);
        m_banco->criar(nullptr, nullptr, &municipios); // no CamposEtiqueta
        registraErro(53, "de uma execução anterior");
        auto form = formulario(1, 1);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { form->Config(); });
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].icone, QMessageBox::Critical);
        QCOMPARE(caixas[0].titulo, QString("Impressão"));
        QVERIFY2(caixas[0].texto.contains("CamposEtiqueta"), qPrintable(caixas[0].texto));
        QCOMPARE(m_saida->previews + m_saida->prints, 0);
        QVERIFY(erroAtual().descricao.contains("CamposEtiqueta"));
    }

    void anUnknownColumnIsReportedOnceAfterTheRun() {
        std::vector<LinhaCampo> campos = camposPadrao();
        campos[2].campo = QStringLiteral("Bairro");
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(4);
        m_banco->criar(nullptr, &campos, &municipios);
        registraErro(53, "de uma execução anterior");
        auto form = formulario(1, 1);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { form->Config(); });
        QCOMPARE(m_saida->previews + m_saida->prints, 1);
        // The error once, then the pages that were sent all the same.
        QCOMPARE(caixas.size(), std::size_t{2});
        QCOMPARE(caixas[1].texto, enviadas(1));
        QCOMPARE(caixas[0].icone, QMessageBox::Critical);
        QVERIFY2(caixas[0].texto.startsWith("Erro não previsto:3265\n"),
                 qPrintable(caixas[0].texto));
        QVERIFY2(caixas[0].texto.contains("Bairro"), qPrintable(caixas[0].texto));
        QVERIFY(!caixas[0].texto.contains("anterior"));
    }

private:
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<SaidaGravada> m_saida;
};

QTEST_MAIN(RelatorioTest)
#include "RelatorioTest.moc"
