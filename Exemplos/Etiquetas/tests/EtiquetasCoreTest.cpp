// The example's rules that need no window: number boxes, error texts and messages, where a
// field goes, where printing begins.
#include "Exemplos/Etiquetas/ErroPrograma.h"
#include "Exemplos/Etiquetas/EtiquetasPular.h"
#include "Exemplos/Etiquetas/MensagemErro.h"
#include "Exemplos/Etiquetas/PosicaoCampo.h"
#include "Exemplos/Etiquetas/ValidaCampo.h"

#include <QTest>

using namespace qof::etiquetas;

Q_DECLARE_METATYPE(qof::etiquetas::TipoValor)

class EtiquetasCoreTest : public QObject {
    Q_OBJECT

private slots:
    void validaCampo_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<TipoValor>("tipo");
        QTest::addColumn<QString>("esperado");
        const auto D = TipoValor::Double;
        const auto I = TipoValor::Inteiro16;
        QTest::newRow("letters in a length") << "en_US"
                                             << "abc" << D << "0";
        QTest::newRow("letters in a count") << "en_US"
                                            << "abc" << I << "1";
        QTest::newRow("half rounds down to even") << "en_US"
                                                  << "2.5" << I << "2";
        QTest::newRow("half rounds up to even") << "en_US"
                                                << "3.5" << I << "4";
        QTest::newRow("negative half") << "en_US"
                                       << "-2.5" << I << "-2";
        QTest::newRow("zero count passes") << "en_US"
                                           << "0" << I << "0";
        QTest::newRow("negative count passes") << "en_US"
                                               << "-3" << I << "-3";
        QTest::newRow("count above 16 bits") << "en_US"
                                             << "32767.5" << I << "1";
        QTest::newRow("lowest count") << "en_US"
                                      << "-32768.4" << I << "-32768";
        QTest::newRow("empty length") << "en_US"
                                      << "" << D << "0";
        QTest::newRow("blanks around") << "en_US"
                                       << "  12.75 " << D << "12.75";
        QTest::newRow("trailing letters") << "en_US"
                                          << "12abc" << D << "0";
        QTest::newRow("exponent") << "en_US"
                                  << "1e3" << D << "1000";
        QTest::newRow("negative zero") << "en_US"
                                       << "-0" << D << "0";
        QTest::newRow("comma locale half down") << "pt_BR"
                                                << "2,5" << I << "2";
        QTest::newRow("comma locale half up") << "pt_BR"
                                              << "3,5" << I << "4";
        QTest::newRow("comma locale length") << "pt_BR"
                                             << "63,5" << D << "63,5";
        QTest::newRow("comma locale groups dropped") << "pt_BR"
                                                     << "1.234,5" << D << "1234,5";
        QTest::newRow("comma locale letters") << "pt_BR"
                                              << "abc" << I << "1";
        QTest::newRow("point in the comma locale") << "pt_BR"
                                                   << "2.5" << I << "1";
    }

    void validaCampo() {
        QFETCH(QString, locale);
        QFETCH(QString, texto);
        QFETCH(TipoValor, tipo);
        QFETCH(QString, esperado);
        const QString padrao = tipo == TipoValor::Double ? "0" : "1";
        QCOMPARE(ValidaCampo(texto, tipo, padrao, QLocale(locale)), esperado);
    }

    void textoDouble_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("valor");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("no group separator") << "pt_BR" << 1234567.25 << "1234567,25";
        QTest::newRow("no trailing zeros") << "en_US" << 0.1 << "0.1";
        QTest::newRow("fifteen digits") << "en_US" << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("large") << "en_US" << 1e20 << "1E+20";
    }

    void textoDouble() {
        QFETCH(QString, locale);
        QFETCH(double, valor);
        QFETCH(QString, esperado);
        QCOMPARE(qof::etiquetas::textoDouble(valor, QLocale(locale)), esperado);
    }

    void descricaoErro_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("5") << 5 << "Chamada de procedimento ou argumento inválido";
        QTest::newRow("13") << 13 << "Tipos incompatíveis";
        QTest::newRow("53") << 53 << "Arquivo não encontrado";
        QTest::newRow("438") << 438 << "O objeto não dá suporte para esta propriedade ou método";
        QTest::newRow("last of the table") << 746 << "As substituições são longas demais";
        QTest::newRow("no such number") << 12345 << "Erro definido pelo aplicativo ou pelo objeto";
        QTest::newRow("between two numbers") << 8 << "Erro definido pelo aplicativo ou pelo objeto";
        QTest::newRow("no error") << 0 << "";
    }

    void descricaoErro() {
        QFETCH(int, numero);
        QFETCH(QString, esperado);
        QCOMPARE(qof::etiquetas::descricaoErro(numero), esperado);
    }

    void mensagemErro_data() {
        QTest::addColumn<int>("numero");
        QTest::addColumn<int>("atual");
        QTest::addColumn<bool>("informacao");
        QTest::addColumn<QString>("texto");
        QTest::newRow("800403E9")
            << -2147220503 << 0 << true
            << "É necessário existir uma impressora instalada neste computador";
        QTest::newRow("800403F0") << -2147220496 << 0 << true
                                  << "O serviço de impressão deste computador não responde";
        QTest::newRow("800403EA") << -2147220502 << 0 << true << "Não há registros a imprimir";
        QTest::newRow("800403EF") << -2147220497 << 0 << true
                                  << "Já existe um relatório em andamento";
        QTest::newRow("other negative") << -1 << 0 << true << "";
        QTest::newRow("5")
            << 5 << 0 << false
            << "Erro não previsto:5\r\nChamada de procedimento ou argumento inválido";
        QTest::newRow("5 with a current error")
            << 5 << 3265 << false
            << "Erro não previsto:5\r\nChamada de procedimento ou argumento inválido\r\n"
               "Item não encontrado: Bairro";
        QTest::newRow("number without a description")
            << 3265 << 3265 << false
            << "Erro não previsto:3265\r\nErro definido pelo aplicativo ou pelo objeto\r\n"
               "Item não encontrado: Bairro";
    }

    void mensagemErro() {
        QFETCH(int, numero);
        QFETCH(int, atual);
        QFETCH(bool, informacao);
        QFETCH(QString, texto);
        ErroPrograma erro;
        if (atual != 0) {
            erro = {atual, "Item não encontrado: Bairro"};
        }
        const Mensagem mensagem = qof::etiquetas::mensagemErro(numero, erro);
        QCOMPARE(mensagem.titulo, QString("Impressão"));
        QCOMPARE(mensagem.icone, informacao ? IconeMensagem::Informacao : IconeMensagem::Erro);
        QCOMPARE(mensagem.texto, texto);
    }

    void erroAtualKeepsTheLastFailureUntilCleared() {
        limpaErro();
        QCOMPARE(erroAtual().numero, 0);
        registraErro(53, "primeiro");
        registraErro(-2147217865, "Tabela CamposEtiqueta não encontrada");
        QCOMPARE(erroAtual().numero, -2147217865);
        QCOMPARE(erroAtual().descricao, QString("Tabela CamposEtiqueta não encontrada"));
        limpaErro();
        QCOMPARE(erroAtual().numero, 0);
        QVERIFY(erroAtual().descricao.isEmpty());
    }

    void posicaoCampo_data() {
        QTest::addColumn<double>("leftMm");
        QTest::addColumn<double>("widthMm");
        QTest::addColumn<double>("larguraTwips");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        // 25.4 mm is 1440 twips.
        QTest::newRow("inside") << 2.54 << 25.4 << 3960.0 << 144.0 << 1440.0;
        QTest::newRow("ends at the edge") << 25.4 << 25.4 << 2880.0 << 1440.0 << 1440.0;
        QTest::newRow("passes the edge") << 50.8 << 50.8 << 3960.0 << 2880.0 << 1080.0;
        QTest::newRow("starts beyond the edge") << 76.2 << 10.0 << 3960.0 << 4320.0 << 0.0;
    }

    void posicaoCampo() {
        QFETCH(double, leftMm);
        QFETCH(double, widthMm);
        QFETCH(double, larguraTwips);
        QFETCH(double, left);
        QFETCH(double, width);
        const PosicaoCampo posicao =
            qof::etiquetas::posicaoCampo(12.7, leftMm, widthMm, larguraTwips);
        QVERIFY(qAbs(posicao.top - 720.0) < 1e-9);
        QVERIFY2(qAbs(posicao.left - left) < 1e-9, qPrintable(QString::number(posicao.left)));
        QVERIFY2(qAbs(posicao.width - width) < 1e-9, qPrintable(QString::number(posicao.width)));
    }

    void etiquetasPular_data() {
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("colunaAjustada");
        QTest::addColumn<int>("pular");
        QTest::newRow("row 2, column 2 of 3") << 3 << 2 << 2 << 2 << 4;
        QTest::newRow("first label") << 3 << 1 << 1 << 1 << 0;
        QTest::newRow("column 5 of 3") << 3 << 1 << 5 << 3 << 2;
        QTest::newRow("column 5 of 3, row 3") << 3 << 3 << 5 << 3 << 8;
        QTest::newRow("one column, row 4") << 1 << 4 << 1 << 1 << 3;
        QTest::newRow("beyond 16 bits") << 255 << 32767 << 1 << 1 << 32767;
        // A start before the first label skips none.
        QTest::newRow("no columns") << 0 << 1 << 1 << 0 << 0;
        QTest::newRow("no columns, row 3") << 0 << 3 << 2 << 0 << 0;
        QTest::newRow("row 0") << 3 << 0 << 1 << 1 << 0;
        QTest::newRow("negative column") << 3 << 1 << -2 << -2 << 0;
    }

    void etiquetasPular() {
        QFETCH(int, colunas);
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(int, colunaAjustada);
        QFETCH(int, pular);
        QCOMPARE(int{colunaInicioAjustada(colunas, static_cast<std::int16_t>(coluna))},
                 colunaAjustada);
        QCOMPARE(int{calculaEtiquetasPular(static_cast<std::int16_t>(linha),
                                           static_cast<std::int16_t>(coluna), colunas)},
                 pular);
    }
};

QTEST_GUILESS_MAIN(EtiquetasCoreTest)
#include "EtiquetasCoreTest.moc"
