// Where printing begins on the first sheet: the labels left blank before the first record,
// and the record walk the report's events drive.
#pragma once

#include "platform/database/Value.h"

#include <cstdint>
#include <string_view>

namespace qof::database {
class Recordset;
} // namespace qof::database

namespace qof::etiquetas {

// The start column, no further right than the sheet's `colunas`.
std::int16_t colunaInicioAjustada(int colunas, std::int16_t colunaInicio);

// Labels counted row by row, left to right, from 1: (linhaInicio - 1) * colunas +
// colunaInicio - 1 with colunaInicio already adjusted; kept within 0..32767 (a start before
// the first label leaves none blank, so that every record still prints).
std::int16_t calculaEtiquetasPular(std::int16_t linhaInicio, std::int16_t colunaInicio,
                                   int colunas);

// Answers the engine's events for one run over `registros` (which it does not own): first
// `etiquetasPular` blank labels, then one label per record. A database failure inside a
// handler is recorded as the program's current error and the handler goes on (the field stays
// empty, the walk stays where it is): no exception leaves an event.
class PassoEtiquetas {
public:
    PassoEtiquetas(qof::database::Recordset& registros, std::int16_t etiquetasPular);

    void IniciarRelatorio(bool impressora);
    void ImprimiuRegistro();
    qof::database::Value FormulaCampo(std::string_view campo);

    std::int16_t etiquetasPular() const { return m_etiquetasPular; }
    // True once a handler caught a failure.
    bool falhou() const { return m_falhou; }

private:
    void registraFalha(std::int32_t numero, const char* descricao);

    qof::database::Recordset& m_registros;
    std::int16_t m_etiquetasPular;
    bool m_falhou = false;
};

} // namespace qof::etiquetas
