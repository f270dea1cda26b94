// The record walk behind the report's events, driven as the engine drives it (IniciarRelatorio,
// then for each detail FormulaCampo and ImprimiuRegistro), on a recordset of the tests' own
// database; and the models the configuration window reads.
#include "Exemplos/Etiquetas/Conexao.h"
#include "Exemplos/Etiquetas/ErroPrograma.h"
#include "Exemplos/Etiquetas/EtiquetasPular.h"
#include "Exemplos/Etiquetas/Modelos.h"
#include "Exemplos/Etiquetas/tests/BancoTeste.h"
#include "platform/database/ConnectionString.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Recordset.h"

#include <QTest>

using namespace qof::etiquetas;
using namespace qof::etiquetas::testing;
using qof::database::CursorType;
using qof::database::Recordset;

namespace {

const char* const kMunicipios =
    "SELECT * FROM Municipios WHERE Left(Municipio,2) = '42' ORDER BY Nome";

// The names of `detalhes` details as the handlers give them; "" for a blank label.
QStringList rodar(PassoEtiquetas& passo, int detalhes, bool impressora) {
    QStringList nomes;
    passo.IniciarRelatorio(impressora);
    for (int k = 0; k < detalhes; ++k) {
        const qof::database::Value valor = passo.FormulaCampo("Nome");
        nomes << (valor.isNull() ? QString() : QString::fromStdString(valor.toString()));
        passo.ImprimiuRegistro();
    }
    return nomes;
}

QStringList cidades(int primeira, int ultima) {
    QStringList nomes;
    for (int i = primeira; i <= ultima; ++i) {
        nomes << QStringLiteral("Cidade %1").arg(i, 2, 10, QLatin1Char('0'));
    }
    return nomes;
}

} // namespace

class PassoEtiquetasTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        const std::vector<LinhaMunicipio> municipios = municipiosNumerados(10);
        m_banco = std::make_unique<BancoTeste>();
        m_banco->criar(nullptr, nullptr, &municipios);
        limpaErro();
    }

    void blankLabelsComeFirstThenEveryRecordInOrder_data() {
        QTest::addColumn<int>("pular");
        QTest::newRow("row 2, column 2 of 3") << 4;
        QTest::newRow("first label") << 0;
        QTest::newRow("column 5 of 3 on row 1") << 2;
    }

    void blankLabelsComeFirstThenEveryRecordInOrder() {
        QFETCH(int, pular);
        Recordset registros;
        registros.Open(kMunicipios, conexao(m_banco->pasta()), CursorType::Static);
        QCOMPARE(registros.RecordCount(), 10);
        PassoEtiquetas passo(registros, static_cast<std::int16_t>(pular));
        QStringList esperado;
        for (int i = 0; i < pular; ++i) {
            esperado << QString();
        }
        esperado << cidades(1, 10);
        QCOMPARE(rodar(passo, 10 + pular, false), esperado);
        QCOMPARE(int{passo.etiquetasPular()}, 0);
        QVERIFY(registros.isEOF());
        QVERIFY(!passo.falhou());
    }

    void onlyAScreenRunRewinds() {
        Recordset registros;
        registros.Open(kMunicipios, conexao(m_banco->pasta()), CursorType::Static);
        registros.MoveNext();
        registros.MoveNext();
        PassoEtiquetas passo(registros, 0);
        QCOMPARE(rodar(passo, 2, true), cidades(3, 4));
        QCOMPARE(rodar(passo, 2, false), cidades(1, 2));
    }

    void aFailureInAHandlerBecomesTheCurrentError() {
        Recordset registros;
        registros.Open(kMunicipios, conexao(m_banco->pasta()), CursorType::Static);
        PassoEtiquetas passo(registros, 0);
        passo.IniciarRelatorio(false);
        QVERIFY(passo.FormulaCampo("Bairro").isNull());
        QVERIFY(passo.falhou());
        QCOMPARE(erroAtual().numero, qof::database::errors::ItemNotFound);
        QVERIFY2(erroAtual().descricao.contains("Bairro"), qPrintable(erroAtual().descricao));

        // Moving past the end (more details than records) is caught too.
        limpaErro();
        PassoEtiquetas mais(registros, 0);
        const QStringList nomes = rodar(mais, 12, false);
        QCOMPARE(nomes.mid(0, 10), cidades(1, 10));
        QCOMPARE(nomes.mid(10), (QStringList{QString(), QString()}));
        QCOMPARE(erroAtual().numero, qof::database::errors::NoCurrentRecord);
    }

    void modelsAreReadInIndexOrder() {
        const std::vector<LinhaModelo> modelos{
            {2, QStringLiteral("Carta 25,4 x 66,7"), 25.4, 66.7, 4.8, 12.7, 12.7, 3, 1, 3.15, 0.5},
            {1, QStringLiteral("A4 38,1 x 63,5"), 38.1, 63.5, 7.2, 15.1, 15.1, 3},
            {3, QStringLiteral("Larga"), 50, 100, 5, 10, 10, 2.5},
        };
        BancoTeste banco;
        banco.criar(&modelos, nullptr, nullptr);
        const std::vector<Modelo> lidos = carregaModelos(conexao(banco.pasta()));
        QCOMPARE(lidos.size(), std::size_t{3});
        QCOMPARE(lidos[0].nome, QString("A4 38,1 x 63,5"));
        QCOMPARE(lidos[0].Altura, 38.1);
        QCOMPARE(lidos[0].Largura, 63.5);
        QCOMPARE(lidos[0].MargemEsq, 7.2);
        QCOMPARE(lidos[0].MargemSup, 15.1);
        QCOMPARE(lidos[0].MargemInf, 15.1);
        QCOMPARE(int{lidos[0].Colunas}, 3);
        QCOMPARE(lidos[0].Papel, 9);
        QCOMPARE(lidos[0].EspacoHoriz, 0.0);
        QCOMPARE(lidos[1].nome, QString("Carta 25,4 x 66,7"));
        QCOMPARE(lidos[1].Papel, 1);
        QCOMPARE(lidos[1].EspacoHoriz, 3.15);
        QCOMPARE(lidos[1].EspacoVert, 0.5);
        QCOMPARE(lidos[2].nome, QString("Larga"));
        QCOMPARE(int{lidos[2].Colunas}, 2); // halves to even

        // A database of an earlier version, without the sheet's paper and gaps: A4, no gaps.
        BancoTeste antigo;
        antigo.criar(&modelos, nullptr, nullptr, true);
        const std::vector<Modelo> antigos = carregaModelos(conexao(antigo.pasta()));
        QCOMPARE(antigos.size(), std::size_t{3});
        QCOMPARE(antigos[1].nome, QString("Carta 25,4 x 66,7"));
        QCOMPARE(antigos[1].Papel, 9);
        QCOMPARE(antigos[1].EspacoHoriz, 0.0);
        QCOMPARE(antigos[1].EspacoVert, 0.0);
    }

    void aMissingDatabaseOrTableIsNamed() {
        BancoTeste vazio; // no database file at all
        try {
            carregaModelos(conexao(vazio.pasta()));
            QFAIL("no failure");
        } catch (const qof::database::DatabaseError& erro) {
            QVERIFY2(QString::fromUtf8(erro.what()).contains("Exemplo.db"), erro.what());
        }
        try {
            carregaModelos(conexao(m_banco->pasta())); // holds Municipios only
            QFAIL("no failure");
        } catch (const qof::database::DatabaseError& erro) {
            QCOMPARE(erro.number(), qof::database::errors::TableNotFound);
            QVERIFY2(QString::fromUtf8(erro.what()).contains("Etiquetas"), erro.what());
        }
    }

    void connectionStringNamesTheDatabaseAboveTheProgram_data() {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("plain") << "/opt/q/Exemplos/Etiquetas"
                               << "/opt/q/Exemplos/Exemplo.db";
        QTest::newRow("semicolon") << "/tmp/a;b/Etiquetas"
                                   << "/tmp/a;b/Exemplo.db";
        QTest::newRow("quote") << "/tmp/o\"x/Etiquetas"
                               << "/tmp/o\"x/Exemplo.db";
    }

    void connectionStringNamesTheDatabaseAboveTheProgram() {
        QFETCH(QString, pasta);
        QFETCH(QString, arquivo);
        const std::string texto = conexao(pasta);
        if (!pasta.contains(';') && !pasta.contains('"')) {
            QCOMPARE(QString::fromStdString(texto),
                     "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;"
                     "Data Source=" +
                         pasta + "\\..\\Exemplo.db");
        }
        QCOMPARE(QString::fromStdString(qof::database::parseConnectionString(texto).dataSource),
                 arquivo);
    }

private:
    std::unique_ptr<BancoTeste> m_banco;
};

QTEST_GUILESS_MAIN(PassoEtiquetasTest)
#include "PassoEtiquetasTest.moc"
