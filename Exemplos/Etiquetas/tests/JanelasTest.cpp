// The launcher and the configuration window, offscreen, on the tests' own database: layout and
// initial values, the models, boxes normalised on leaving them, and what "Imprimir" hands the
// report form and its engine.
#include "Exemplos/Etiquetas/ErroPrograma.h"
#include "Exemplos/Etiquetas/frmConfEtiqueta.h"
#include "Exemplos/Etiquetas/frmLaucher.h"
#include "Exemplos/Etiquetas/rlt_Etiquetas.h"
#include "Exemplos/Etiquetas/tests/BancoTeste.h"
#include "Exemplos/Etiquetas/tests/CaixaCapturada.h"
#include "Exemplos/Etiquetas/tests/SaidaGravada.h"
#include "platform/database/DatabaseError.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <sys/stat.h>

using namespace qof::etiquetas;
using namespace qof::etiquetas::testing;

namespace {

// Pixels of a design position at the offscreen screen's 96 dpi (15 twips a pixel).
QRect px(int left, int top, int width, int height) {
    return {left / 15, top / 15, width / 15, height / 15};
}

const std::vector<LinhaModelo> kModelos{
    {1, QStringLiteral("A4 38,1 x 63,5"), 38.1, 63.5, 7.2, 15.1, 15.3, 3, 9, 2.54, 0},
    {2, QStringLiteral("Carta 25,4 x 66,7"), 25.4, 66.7, 4.8, 12.7, 12.5, 2, 1, 3.175, 0.5},
};

// What the report form held when the engine handed over its run.
struct Entrega {
    bool visualizar = false;
    bool imprimirSemVisualizar = false;
    double altura = 0, largura = 0;
    double margemEsq = 0, margemSup = 0, margemInf = 0;
    int colunas = 0;
    int totalRegistros = 0;
    int copias = 0;
    bool modoEtiqueta = false;
    int espacoColunas = -1;
    int espacoLinhas = -1;
    int pagina = 0;
    bool formularioVisivel = true;
    QWidget* janelaDoFormulario = nullptr;
};

} // namespace

class JanelasTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        limpaErro();
        m_banco = std::make_unique<BancoTeste>();
    }

    void cleanup() { m_banco.reset(); }

    void launcherShowsThePageAndOpensTheConfigurationOnce() {
        QVERIFY(QFile::copy(QStringLiteral(QOF_ETIQUETAS_HTM),
                            m_banco->pasta() + QStringLiteral("/Etiquetas.htm")));
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(1);
        m_banco->criar(&kModelos, nullptr, &municipios);
        frmLaucher launcher(m_banco->pasta());
        launcher.show();
        QCOMPARE(launcher.windowTitle(), QString("Quorvane"));
        QCOMPARE(launcher.size(), QSize(412, 335));
        QCOMPARE(launcher.wb->geometry(), px(0, 0, 6180, 4455));
        QCOMPARE(launcher.cmd->geometry(), px(4875, 4545, 1215, 390));
        QCOMPARE(launcher.cmd->text(), QString("Iniciar"));
        QVERIFY(launcher.wb->toPlainText().contains("Os dados são uma amostra"));

        QVERIFY(launcher.configuracao() == nullptr);
        launcher.cmd->click();
        frmConfEtiqueta* janela = launcher.configuracao();
        QVERIFY(janela != nullptr);
        QVERIFY(janela->isVisible());
        QVERIFY(!janela->isModal());
        QCOMPARE(janela->parentWidget(), &launcher);
        QCOMPARE(janela->windowType(), Qt::Dialog);
        launcher.cmd->click();
        QCOMPARE(launcher.configuracao(), janela);

        // Closing unloads it: its models are gone, and "Iniciar" loads a fresh one.
        QPointer<frmConfEtiqueta> fechada(janela);
        janela->close();
        QTRY_VERIFY(fechada.isNull());
        launcher.cmd->click();
        QVERIFY(launcher.configuracao() != nullptr);
        QCOMPARE(launcher.configuracao()->cmbModelo->count(), 2);
    }

    void launcherWithoutItsPageSaysSo() {
        frmLaucher launcher(m_banco->pasta());
        const QString texto = launcher.wb->toPlainText();
        QVERIFY2(texto.contains("não foi encontrada"), qPrintable(texto));
        QVERIFY(texto.contains("Iniciar"));
    }

    void anEmptyModelTableLeavesTheDesignTexts() {
        const std::vector<LinhaModelo> nenhum;
        m_banco->criar(&nenhum, nullptr, nullptr);
        frmConfEtiqueta janela(m_banco->pasta(), nullptr);
        QCOMPARE(janela.windowTitle(), QString("Configura Etiqueta"));
        QCOMPARE(janela.size(), QSize(355, 165));
        QCOMPARE(janela.cmbModelo->count(), 0);
        QVERIFY(!janela.cmbModelo->isEditable());
        QVERIFY(janela.chkVisualizar->isChecked());
        QCOMPARE(janela.chkVisualizar->text(), QString("Visualizar Impressão"));
        QCOMPARE(janela.cmdImprimir->text(), QString("Imprimir"));

        struct Caixa {
            QLineEdit* box;
            QRect lugar;
            const char* texto;
        };
        const Caixa caixas[] = {
            {janela.txtLinIni, px(705, 1065, 465, 315), "1"},
            {janela.txtColIni, px(1890, 1065, 465, 315), "1"},
            {janela.txtAltura, px(3855, 165, 885, 315), "0"},
            {janela.txtLargura, px(3855, 525, 885, 315), "0"},
            {janela.txtMSup, px(3855, 885, 885, 315), "0"},
            {janela.txtMInf, px(3855, 1245, 885, 315), "0"},
            {janela.txtMEsq, px(3855, 1605, 885, 315), "0"},
            {janela.txtColunas, px(3855, 1965, 885, 315), "1"},
        };
        for (const Caixa& caixa : caixas) {
            QCOMPARE(caixa.box->text(), QString(caixa.texto));
            QCOMPARE(caixa.box->geometry(), caixa.lugar);
            QVERIFY(caixa.box->alignment() & Qt::AlignRight);
        }
        QCOMPARE(janela.cmbModelo->geometry(), px(195, 315, 2520, 330));
        QCOMPARE(janela.cmdImprimir->geometry(), px(195, 1920, 1215, 345));
        QCOMPARE(janela.chkVisualizar->geometry(), px(210, 1605, 1860, 270));
        // The alignment test's button sits in free room: it covers none of the other controls.
        QCOMPARE(janela.cmdTeste->text(), QString("Teste"));
        QCOMPARE(janela.cmdTeste->geometry(), px(1485, 1920, 840, 345));
        for (QWidget* outro : janela.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (outro != janela.cmdTeste) {
                QVERIFY2(!outro->geometry().intersects(janela.cmdTeste->geometry()),
                         qPrintable(outro->objectName() + outro->property("text").toString()));
            }
        }
        QVERIFY(janela.rect().contains(janela.cmdTeste->geometry()));

        const QStringList rotulos{"Modelo",
                                  "Altura",
                                  "Largura",
                                  "Margem Sup.",
                                  "Margem Inf.",
                                  "Margem Esq.",
                                  "mm",
                                  "mm",
                                  "mm",
                                  "mm",
                                  "mm",
                                  "Etiquetas por Linha",
                                  "Iniciar impressão na Etiqueta da",
                                  "Linha",
                                  "Coluna"};
        for (int i = 0; i < rotulos.size(); ++i) {
            QCOMPARE(janela.lbl[static_cast<std::size_t>(i)]->text(), rotulos[i]);
        }
        QCOMPARE(janela.lbl[2]->pos(), QPoint(3225 / 15, 585 / 15));
        // Each "mm" on the line of its length.
        QCOMPARE(janela.lbl[8]->pos(), QPoint(4830 / 15, 945 / 15));
        QCOMPARE(janela.lbl[14]->pos(), QPoint(1290 / 15, 1125 / 15));
    }

    void selectingAModelFillsTheBoxes_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("entrada");
        QTest::addColumn<QStringList>("textos"); // Altura, Largura, MEsq, MSup, MInf, Colunas
        QTest::newRow("first, on load")
            << "pt_BR" << 0 << QStringList{"38,1", "63,5", "7,2", "15,1", "15,3", "3"};
        QTest::newRow("second, comma locale")
            << "pt_BR" << 1 << QStringList{"25,4", "66,7", "4,8", "12,7", "12,5", "2"};
        QTest::newRow("second, point locale")
            << "en_US" << 1 << QStringList{"25.4", "66.7", "4.8", "12.7", "12.5", "2"};
    }

    void selectingAModelFillsTheBoxes() {
        QFETCH(QString, locale);
        QFETCH(int, entrada);
        QFETCH(QStringList, textos);
        QLocale::setDefault(QLocale(locale));
        m_banco->criar(&kModelos, nullptr, nullptr);
        frmConfEtiqueta janela(m_banco->pasta(), nullptr);
        QCOMPARE(janela.cmbModelo->count(), 2);
        QCOMPARE(janela.cmbModelo->itemText(0), QString("A4 38,1 x 63,5"));
        QCOMPARE(janela.cmbModelo->currentIndex(), 0);
        janela.cmbModelo->setCurrentIndex(entrada);
        const QStringList lidos{janela.txtAltura->text(), janela.txtLargura->text(),
                                janela.txtMEsq->text(),   janela.txtMSup->text(),
                                janela.txtMInf->text(),   janela.txtColunas->text()};
        QCOMPARE(lidos, textos);
        QCOMPARE(janela.txtLinIni->text(), QString("1"));
        QCOMPARE(janela.cmbModelo->toolTip(), janela.cmbModelo->itemText(entrada));
    }

    void aMissingDatabaseIsNamedAndTheWindowStaysUsable() {
        std::unique_ptr<frmConfEtiqueta> janela;
        const std::vector<CaixaLida> caixas = capturaCaixas(
            [&] { janela = std::make_unique<frmConfEtiqueta>(m_banco->pasta(), nullptr); });
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].icone, QMessageBox::Critical);
        QCOMPARE(caixas[0].titulo, QString("Configura Etiqueta"));
        QVERIFY2(caixas[0].texto.contains("Exemplo.db"), qPrintable(caixas[0].texto));
        QCOMPARE(erroAtual().numero, qof::database::errors::FileNotFound);
        QCOMPARE(janela->cmbModelo->count(), 0);
        QCOMPARE(janela->txtAltura->text(), QString("0"));
        QVERIFY(janela->cmdImprimir->isEnabled());
    }

    void aDatabaseThatIsAFifoIsRefusedWithoutWaiting() {
        QVERIFY(mkfifo(m_banco->arquivo().toUtf8().constData(), 0600) == 0);
        std::unique_ptr<frmConfEtiqueta> janela;
        const std::vector<CaixaLida> caixas = capturaCaixas(
            [&] { janela = std::make_unique<frmConfEtiqueta>(m_banco->pasta(), nullptr); });
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].icone, QMessageBox::Critical);
        QVERIFY2(caixas[0].texto.contains("Exemplo.db': não é um arquivo comum."),
                 qPrintable(caixas[0].texto));
        QCOMPARE(janela->cmbModelo->count(), 0);
    }

    void aMissingTableIsShownOverTheConfigurationWindow() {
        m_banco->criar(&kModelos, nullptr, nullptr);
        frmConfEtiqueta janela(m_banco->pasta(), nullptr);
        janela.show();
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { janela.cmdImprimir->click(); });
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].icone, QMessageBox::Critical);
        QCOMPARE(caixas[0].titulo, QString("Impressão"));
        QVERIFY2(caixas[0].texto.contains("CamposEtiqueta"), qPrintable(caixas[0].texto));
        // Compared, not printed: a wrong owner (the report form) is deleted by now.
        QVERIFY(caixas[0].janela == &janela);
        QVERIFY(janela.cmdImprimir->isEnabled());
    }

    void leavingABoxNormalisesIt_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("letters in Altura") << "en_US"
                                           << "txtAltura"
                                           << "abc"
                                           << "0";
        QTest::newRow("letters in LinIni") << "en_US"
                                           << "txtLinIni"
                                           << "abc"
                                           << "1";
        QTest::newRow("2.5 columns") << "en_US"
                                     << "txtColunas"
                                     << "2.5"
                                     << "2";
        QTest::newRow("3.5 columns") << "en_US"
                                     << "txtColunas"
                                     << "3.5"
                                     << "4";
        QTest::newRow("negative column passes") << "en_US"
                                                << "txtColIni"
                                                << "-2"
                                                << "-2";
        QTest::newRow("length kept") << "en_US"
                                     << "txtMSup"
                                     << "12.50"
                                     << "12.5";
        QTest::newRow("comma 2,5 columns") << "pt_BR"
                                           << "txtColunas"
                                           << "2,5"
                                           << "2";
        QTest::newRow("comma 3,5 columns") << "pt_BR"
                                           << "txtColunas"
                                           << "3,5"
                                           << "4";
        QTest::newRow("comma length") << "pt_BR"
                                      << "txtLargura"
                                      << "66,70"
                                      << "66,7";
        // The point groups thousands there: "2.5" is no number, so the box gets its default.
        QTest::newRow("point in the comma locale") << "pt_BR"
                                                   << "txtMInf"
                                                   << "2.5"
                                                   << "0";
    }

    void leavingABoxNormalisesIt() {
        QFETCH(QString, locale);
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, esperado);
        QLocale::setDefault(QLocale(locale));
        const std::vector<LinhaModelo> nenhum;
        m_banco->criar(&nenhum, nullptr, nullptr);
        frmConfEtiqueta janela(m_banco->pasta(), nullptr);
        janela.show();
        janela.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        QLineEdit* box = janela.findChild<QLineEdit*>(caixa);
        QVERIFY(box != nullptr);
        box->setFocus(Qt::TabFocusReason);
        box->selectAll();
        QTest::keyClicks(box, digitado);
        QCOMPARE(box->text(), digitado);
        janela.cmbModelo->setFocus(Qt::TabFocusReason);
        QCOMPARE(box->text(), esperado);
    }

    void imprimirHandsTheBoxesToTheReport_data() {
        QTest::addColumn<bool>("visualizar");
        QTest::newRow("preview ticked") << true;
        QTest::newRow("preview cleared") << false;
    }

    void imprimirHandsTheBoxesToTheReport() {
        QFETCH(bool, visualizar);
        const std::vector<LinhaCampo> campos = camposPadrao();
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(10);
        m_banco->criar(&kModelos, &campos, &municipios);
        SaidaGravada saida;
        rlt_Etiquetas* atual = nullptr;
        int relatorios = 0;
        frmConfEtiqueta janela(m_banco->pasta(), nullptr, [&](QWidget* pai) {
            ++relatorios;
            auto relatorio = std::make_unique<rlt_Etiquetas>(m_banco->pasta(), &saida, pai);
            // Not the engine's defaults: the run must set its own copies and label mode.
            relatorio->Relatorio().setCopies(3);
            relatorio->Relatorio().setLabelMode(false);
            atual = relatorio.get();
            return relatorio;
        });
        Entrega entrega;
        saida.aoEntregar = [&] {
            auto& motor = atual->Relatorio();
            entrega = {motor.Visualizar(),     motor.ImprimirSemVisualizar(),
                       atual->Det().Height(),  atual->Det().Width(),
                       motor.MargemEsquerda(), motor.MargemSuperior(),
                       motor.MargemInferior(), motor.Colunas(),
                       motor.TotalRegistros(), motor.copies(),
                       motor.isLabelMode(),    motor.columnGap(),
                       motor.rowGap(),         motor.pagina(),
                       atual->isVisible(),     atual->window()};
        };
        janela.txtLinIni->setText("2");
        janela.txtColIni->setText("2");
        janela.chkVisualizar->setChecked(visualizar);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { janela.cmdImprimir->click(); });
        // A printer run says where its pages went.
        if (visualizar) {
            QVERIFY(caixas.empty());
        } else {
            QCOMPARE(caixas.size(), std::size_t{1});
            QCOMPARE(caixas[0].icone, QMessageBox::Information);
            QCOMPARE(caixas[0].titulo, QString("Impressão"));
            QCOMPARE(caixas[0].texto, QString("1 página enviada para a impressora “PDF”."));
            QVERIFY(caixas[0].janela == &janela);
        }

        QCOMPARE(relatorios, 1);
        QCOMPARE(saida.previews, visualizar ? 1 : 0);
        QCOMPARE(saida.prints, visualizar ? 0 : 1);
        QCOMPARE(entrega.visualizar, visualizar);
        QCOMPARE(entrega.imprimirSemVisualizar, !visualizar);
        // Lengths in millimetres as typed; the label's size in single precision.
        QCOMPARE(entrega.altura, double(float(38.1)));
        QCOMPARE(entrega.largura, double(float(63.5)));
        QCOMPARE(entrega.margemEsq, 7.2);
        QCOMPARE(entrega.margemSup, 15.1);
        QCOMPARE(entrega.margemInf, 15.3);
        QCOMPARE(entrega.colunas, 3);
        QCOMPARE(entrega.totalRegistros, 14); // 10 records after 4 blank labels
        QCOMPARE(entrega.copias, 1);
        QVERIFY(entrega.modoEtiqueta);
        // The model's sheet: A4, 2.54 mm (144 twips) between columns, none between rows.
        QCOMPARE(entrega.pagina, 9);
        QCOMPARE(entrega.espacoColunas, 144);
        QCOMPARE(entrega.espacoLinhas, 0);
        // The report form lives hidden inside the window, so its boxes centre on it.
        QVERIFY(!entrega.formularioVisivel);
        QVERIFY(entrega.janelaDoFormulario == &janela);
        // The window goes on: a second run makes a fresh report form, on the sheet of the model
        // chosen now: Letter, 3.175 mm (180 twips) and 0.5 mm (28 twips) between labels.
        janela.cmbModelo->setCurrentIndex(1);
        capturaCaixas([&] { janela.cmdImprimir->click(); });
        QCOMPARE(relatorios, 2);
        QCOMPARE(entrega.pagina, 1);
        QCOMPARE(entrega.espacoColunas, 180);
        QCOMPARE(entrega.espacoLinhas, 28);
        QCOMPARE(entrega.colunas, 2);
    }

    void testeSendsOneSheetOfOutlinesWithoutReadingTheData() {
        m_banco->criar(&kModelos, nullptr, nullptr); // no fields, no municipalities
        SaidaGravada saida;
        frmConfEtiqueta janela(m_banco->pasta(), nullptr, [&](QWidget* pai) {
            return std::make_unique<rlt_Etiquetas>(m_banco->pasta(), &saida, pai);
        });
        janela.cmbModelo->setCurrentIndex(1);
        janela.chkVisualizar->setChecked(false);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { janela.cmdTeste->click(); });
        QCOMPARE(saida.prints, 1);
        QCOMPARE(saida.impressoraUsada, std::string("PDF"));
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].texto, QString("1 página enviada para a impressora “PDF”."));
        QVERIFY(!janela.emExecucao());

        janela.chkVisualizar->setChecked(true);
        QVERIFY(capturaCaixas([&] { janela.cmdTeste->click(); }).empty());
        QCOMPARE(saida.previews, 1);
    }

    void duringARunASecondImprimirIsRefusedAndClosingWaits() {
        const std::vector<LinhaCampo> campos = camposPadrao();
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(3);
        m_banco->criar(&kModelos, &campos, &municipios);
        SaidaGravada saida;
        int relatorios = 0;
        QPointer<frmConfEtiqueta> janela =
            new frmConfEtiqueta(m_banco->pasta(), nullptr, [&](QWidget* pai) {
                ++relatorios;
                return std::make_unique<rlt_Etiquetas>(m_banco->pasta(), &saida, pai);
            });
        janela->show();
        std::vector<CaixaLida> durante;
        bool vivaAoFechar = false;
        saida.aoEntregar = [&] {
            // The user presses "Imprimir" again, then closes the window, while the viewer is
            // open.
            durante = capturaCaixas([&] { janela->cmdImprimir->click(); });
            janela->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            vivaAoFechar = !janela.isNull();
        };
        janela->cmdImprimir->click();
        QCOMPARE(relatorios, 1);
        QCOMPARE(durante.size(), std::size_t{1});
        QCOMPARE(durante[0].icone, QMessageBox::Information);
        QCOMPARE(durante[0].texto, QString("Já existe um relatório em andamento"));
        QVERIFY(vivaAoFechar);
        QTRY_VERIFY(janela.isNull());
    }

    void closingTheLauncherDuringARunWaitsForItsEnd() {
        const std::vector<LinhaCampo> campos = camposPadrao();
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(3);
        m_banco->criar(&kModelos, &campos, &municipios);
        SaidaGravada saida;
        QPointer<frmLaucher> launcher =
            new frmLaucher(m_banco->pasta(), nullptr, [&](QWidget* pai) {
                return std::make_unique<rlt_Etiquetas>(m_banco->pasta(), &saida, pai);
            });
        launcher->setAttribute(Qt::WA_DeleteOnClose);
        launcher->show();
        launcher->cmd->click();
        QPointer<frmConfEtiqueta> janela = launcher->configuracao();
        QVERIFY(janela != nullptr);
        bool fechou = true;
        bool vivosAoFechar = false;
        saida.aoEntregar = [&] {
            // The user closes the launcher while the viewer is open.
            fechou = launcher->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            vivosAoFechar = !launcher.isNull() && !janela.isNull() && !launcher->isVisible();
        };
        janela->cmdImprimir->click();
        QVERIFY(!fechou);
        QVERIFY(vivosAoFechar);
        QCOMPARE(saida.previews, 1);
        // The close happens once the run is over.
        QTRY_VERIFY(launcher.isNull());
    }

    void columnsOutsideAByteAreRefused_data() {
        QTest::addColumn<QString>("colunas");
        QTest::newRow("256") << "256";
        QTest::newRow("-1") << "-1";
    }

    void columnsOutsideAByteAreRefused() {
        QFETCH(QString, colunas);
        m_banco->criar(&kModelos, nullptr, nullptr);
        int relatorios = 0;
        frmConfEtiqueta janela(m_banco->pasta(), nullptr, [&](QWidget* pai) {
            ++relatorios;
            return std::make_unique<rlt_Etiquetas>(m_banco->pasta(), nullptr, pai);
        });
        janela.txtColunas->setText(colunas);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { janela.cmdImprimir->click(); });
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].icone, QMessageBox::Warning);
        QVERIFY2(caixas[0].texto.contains("255"), qPrintable(caixas[0].texto));
        QCOMPARE(janela.txtColunas->text(), QString("1"));
        QCOMPARE(relatorios, 0);
    }

    void aLabelWithoutAPositiveSizeIsRefused_data() {
        QTest::addColumn<QString>("altura");
        QTest::addColumn<QString>("largura");
        QTest::newRow("height 0") << "0"
                                  << "60";
        QTest::newRow("width 0") << "30"
                                 << "0";
        QTest::newRow("negative height") << "-5"
                                         << "60";
        QTest::newRow("negative width") << "30"
                                        << "-0.5";
    }

    void aLabelWithoutAPositiveSizeIsRefused() {
        QFETCH(QString, altura);
        QFETCH(QString, largura);
        m_banco->criar(&kModelos, nullptr, nullptr);
        int relatorios = 0;
        frmConfEtiqueta janela(m_banco->pasta(), nullptr, [&](QWidget* pai) {
            ++relatorios;
            return std::make_unique<rlt_Etiquetas>(m_banco->pasta(), nullptr, pai);
        });
        janela.txtAltura->setText(altura);
        janela.txtLargura->setText(largura);
        const std::vector<CaixaLida> caixas = capturaCaixas([&] { janela.cmdImprimir->click(); });
        QCOMPARE(caixas.size(), std::size_t{1});
        QCOMPARE(caixas[0].icone, QMessageBox::Warning);
        QCOMPARE(caixas[0].texto, QString("A altura e a largura da etiqueta devem ser maiores "
                                          "que zero."));
        QCOMPARE(relatorios, 0);
    }

private:
    std::unique_ptr<BancoTeste> m_banco;
};

QTEST_MAIN(JanelasTest)
#include "JanelasTest.moc"
