#include "Exemplos/Etiquetas/tests/BancoTeste.h"

#include <QDir>
#include <sqlite3.h>
#include <stdexcept>
#include <string>

namespace qof::etiquetas::testing {

namespace {

void executar(sqlite3* banco, const std::string& sql) {
    char* erro = nullptr;
    if (sqlite3_exec(banco, sql.c_str(), nullptr, nullptr, &erro) != SQLITE_OK) {
        const std::string texto = erro != nullptr ? erro : "?";
        sqlite3_free(erro);
        throw std::runtime_error(texto + " in " + sql);
    }
}

std::string texto(const QString& valor) {
    return "'" + valor.toStdString() + "'"; // fixture texts hold no quotes
}

std::string numero(double valor) {
    return QString::number(valor, 'g', 17).toStdString();
}

} // namespace

BancoTeste::BancoTeste() {
    QDir(m_dir.path()).mkpath(QStringLiteral("Exemplos/Etiquetas"));
}

QString BancoTeste::pasta() const {
    return m_dir.path() + QStringLiteral("/Exemplos/Etiquetas");
}

QString BancoTeste::arquivo() const {
    return m_dir.path() + QStringLiteral("/Exemplos/Exemplo.db");
}

void BancoTeste::criar(const std::vector<LinhaModelo>* modelos,
                       const std::vector<LinhaCampo>* campos,
                       const std::vector<LinhaMunicipio>* municipios, bool semFolha) {
    QFile::remove(arquivo());
    sqlite3* banco = nullptr;
    if (sqlite3_open(arquivo().toUtf8().constData(), &banco) != SQLITE_OK) {
        sqlite3_close(banco);
        throw std::runtime_error("cannot create the test database");
    }
    try {
        if (modelos != nullptr) {
            executar(banco,
                     std::string("CREATE TABLE Etiquetas (\"Index\" INTEGER, Modelo TEXT "
                                 "COLLATE NOCASE, Altura REAL, Largura REAL, MargemEsq "
                                 "REAL, MargemSup REAL, MargemInf REAL, Colunas INTEGER") +
                         (semFolha ? ")" : ", Papel INTEGER, EspacoHoriz REAL, EspacoVert REAL)"));
            for (const LinhaModelo& m : *modelos) {
                const std::string folha = semFolha ? std::string()
                                                   : "," + numero(m.papel) + "," +
                                                         numero(m.espacoHoriz) + "," +
                                                         numero(m.espacoVert);
                executar(banco, "INSERT INTO Etiquetas VALUES (" + std::to_string(m.index) + "," +
                                    texto(m.modelo) + "," + numero(m.altura) + "," +
                                    numero(m.largura) + "," + numero(m.margemEsq) + "," +
                                    numero(m.margemSup) + "," + numero(m.margemInf) + "," +
                                    numero(m.colunas) + folha + ")");
            }
        }
        if (campos != nullptr) {
            executar(banco, "CREATE TABLE CamposEtiqueta (\"Index\" INTEGER, Campo TEXT, "
                            "\"Top\" REAL, \"Left\" REAL, Width REAL, Formato TEXT)");
            for (const LinhaCampo& c : *campos) {
                executar(banco, "INSERT INTO CamposEtiqueta VALUES (" + std::to_string(c.index) +
                                    "," + texto(c.campo) + "," + numero(c.top) + "," +
                                    numero(c.left) + "," + numero(c.width) + "," +
                                    texto(c.formato) + ")");
            }
        }
        if (municipios != nullptr) {
            executar(
                banco,
                "CREATE TABLE Municipios (Municipio TEXT COLLATE NOCASE, Nome TEXT COLLATE NOCASE, "
                "FaixaCEP TEXT)");
            for (const LinhaMunicipio& m : *municipios) {
                executar(banco, "INSERT INTO Municipios VALUES (" + texto(m.municipio) + "," +
                                    texto(m.nome) + "," + texto(m.faixaCep) + ")");
            }
        }
    } catch (...) {
        sqlite3_close(banco);
        throw;
    }
    sqlite3_close(banco);
}

std::vector<LinhaMunicipio> municipiosNumerados(int n) {
    std::vector<LinhaMunicipio> linhas;
    linhas.push_back({QStringLiteral("4100103"), QStringLiteral("Abatiá"),
                      QStringLiteral("86460-000 a 86469-999")});
    for (int i = n; i >= 1; --i) {
        const QString dois = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        linhas.push_back({QStringLiteral("42001") + dois, QStringLiteral("Cidade ") + dois,
                          QStringLiteral("880%1-000 a 880%1-999").arg(dois)});
    }
    linhas.push_back({QStringLiteral("4300034"), QStringLiteral("Aceguá"),
                      QStringLiteral("96445-000 a 96449-999")});
    return linhas;
}

std::vector<LinhaCampo> camposPadrao() {
    return {{0, QStringLiteral("Municipio"), 2.5, 3, 20, QString()},
            {1, QStringLiteral("Nome"), 7, 3, 60, QStringLiteral(">")},
            {2, QStringLiteral("FaixaCEP"), 12, 3, 40, QString()}};
}

} // namespace qof::etiquetas::testing
