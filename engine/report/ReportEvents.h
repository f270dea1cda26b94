// The events of a report run, raised by ReportMain::Executar on the caller's thread. Each
// default does nothing. An exception thrown by a handler ends the run (nothing is shown or
// printed, temporary files are removed) and leaves Executar.
#pragma once

#include "platform/database/Value.h"

#include <cstdint>
#include <string>

namespace qof::report {

class ReportEvents {
public:
    virtual ~ReportEvents() = default;

    // A run starts; Impressora is true for a printer run, false for a preview. Cancelar set
    // nonzero ends the run before any detail: nothing is shown or printed.
    virtual void IniciarRelatorio(bool Impressora, std::int16_t& Cancelar) {
        (void)Impressora;
        (void)Cancelar;
    }
    // A detail (label) has been produced. Cancelar set nonzero ends the run: nothing is shown
    // or printed.
    virtual void ImprimiuRegistro(std::int16_t& Cancelar) { (void)Cancelar; }
    // The value of field Campo for the current detail. Valor arrives holding the column Campo
    // of the recordset's current row (Null when there is none); Null leaves the field empty.
    virtual void FormulaCampo(const std::string& Campo, database::Value& Valor) {
        (void)Campo;
        (void)Valor;
    }
    // An error (numbers in ReportErrors.h); the run then ends without output.
    virtual void Erro(std::int32_t Numero) { (void)Numero; }
};

} // namespace qof::report
