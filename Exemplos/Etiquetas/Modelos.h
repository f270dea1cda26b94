// The label models of the sample database's Etiquetas table, as the configuration window lists
// them.
#pragma once

#include <QString>
#include <cstdint>
#include <string>
#include <vector>

namespace qof::etiquetas {

struct Modelo {
    QString nome;         // Modelo: the list entry
    double Altura = 0;    // label height, mm
    double Largura = 0;   // label width, mm
    double MargemEsq = 0; // sheet margins, mm
    double MargemSup = 0;
    double MargemInf = 0;
    std::int16_t Colunas = 0; // labels per row
};

// The rows of "SELECT * FROM Etiquetas ORDER BY Index" in query order. Throws
// qof::database::DatabaseError (missing file or table).
std::vector<Modelo> carregaModelos(const std::string& conexao);

} // namespace qof::etiquetas
