#include "Exemplos/Etiquetas/EtiquetasPular.h"

#include "Exemplos/Etiquetas/ErroPrograma.h"
#include "platform/database/DatabaseError.h"
#include "platform/database/Recordset.h"

#include <algorithm>
#include <string>

namespace qof::etiquetas {

std::int16_t colunaInicioAjustada(int colunas, std::int16_t colunaInicio) {
    return colunas < colunaInicio ? static_cast<std::int16_t>(colunas) : colunaInicio;
}

std::int16_t calculaEtiquetasPular(std::int16_t linhaInicio, std::int16_t colunaInicio,
                                   int colunas) {
    const std::int64_t pular =
        (std::int64_t{linhaInicio} - 1) * colunas + colunaInicioAjustada(colunas, colunaInicio) - 1;
    // Before the first label (no columns, a row or column below 1) there is nothing to skip.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(pular, 0, 32767));
}

PassoEtiquetas::PassoEtiquetas(qof::database::Recordset& registros, std::int16_t etiquetasPular)
    : m_registros(registros), m_etiquetasPular(etiquetasPular) {}

void PassoEtiquetas::IniciarRelatorio(bool impressora) {
    if (impressora) {
        return;
    }
    try {
        m_registros.MoveFirst();
    } catch (const qof::database::DatabaseError& erro) {
        registraFalha(erro.number(), erro.what());
    }
}

void PassoEtiquetas::ImprimiuRegistro() {
    if (m_etiquetasPular > 0) {
        --m_etiquetasPular;
        return;
    }
    try {
        m_registros.MoveNext();
    } catch (const qof::database::DatabaseError& erro) {
        registraFalha(erro.number(), erro.what());
    }
}

qof::database::Value PassoEtiquetas::FormulaCampo(std::string_view campo) {
    if (m_etiquetasPular > 0) {
        return {};
    }
    try {
        return m_registros.Fields(campo).value;
    } catch (const qof::database::DatabaseError& erro) {
        registraFalha(erro.number(), erro.what());
        return {};
    }
}

void PassoEtiquetas::registraFalha(std::int32_t numero, const char* descricao) {
    m_falhou = true;
    registraErro(numero, QString::fromUtf8(descricao));
}

} // namespace qof::etiquetas
