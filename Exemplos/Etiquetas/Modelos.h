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
    // The sheet's paper, as the report engine's page takes it: 9 A4, 1 Letter.
    std::int32_t Papel = kPapelA4;
    double EspacoHoriz = 0; // between two labels of a row, mm
    double EspacoVert = 0;  // between two rows, mm

    static constexpr std::int32_t kPapelA4 = 9;
};

// The rows of "SELECT * FROM Etiquetas ORDER BY Index" in query order. A table without the
// columns Papel, EspacoHoriz and EspacoVert (a database of an earlier version) gives A4 sheets
// of touching labels. Throws qof::database::DatabaseError (missing file or table).
std::vector<Modelo> carregaModelos(const std::string& conexao);

} // namespace qof::etiquetas
