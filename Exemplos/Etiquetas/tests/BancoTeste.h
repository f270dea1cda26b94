// A sample database of the tests' own: a scratch folder holding Exemplos/Etiquetas/ (the
// program's folder) and Exemplos/Exemplo.db, written with SQLite directly.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace qof::etiquetas::testing {

struct LinhaModelo {
    int index;
    QString modelo;
    double altura, largura, margemEsq, margemSup, margemInf;
    double colunas;
    double papel = 9;
    double espacoHoriz = 0, espacoVert = 0;
};

struct LinhaCampo {
    int index;
    QString campo;
    double top, left, width;
    QString formato;
};

struct LinhaMunicipio {
    QString municipio, nome, faixaCep;
};

class BancoTeste {
public:
    BancoTeste();

    // The program's folder (the database sits in the folder above it).
    QString pasta() const;
    QString arquivo() const;

    // Creates the database with these rows; a table given as null is left out. With
    // `semFolha` the Etiquetas table lacks Papel, EspacoHoriz and EspacoVert (an earlier
    // version's database).
    void criar(const std::vector<LinhaModelo>* modelos, const std::vector<LinhaCampo>* campos,
               const std::vector<LinhaMunicipio>* municipios, bool semFolha = false);

private:
    QTemporaryDir m_dir;
};

// `n` municipalities of code 42 named "Cidade 01".."Cidade n" (written in reverse order, so that
// only ORDER BY puts them in order), and two of codes 41 and 43 that the query leaves out.
std::vector<LinhaMunicipio> municipiosNumerados(int n);

// The three field rows of the sample data: Municipio, Nome and FaixaCEP inside a 70 mm label.
std::vector<LinhaCampo> camposPadrao();

} // namespace qof::etiquetas::testing
