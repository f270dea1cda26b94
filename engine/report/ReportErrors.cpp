#include "engine/report/ReportErrors.h"

namespace qof::report {

std::string errorText(std::int32_t number) {
    switch (number) {
    case errors::NoPrinter:
        return "É necessário existir uma impressora instalada no Windows";
    case errors::NoRecords:
        return "Não há registros a imprimir";
    case errors::NoDetailSection:
        return "Não foi definida a seção de detalhe do relatório";
    case errors::BadGroupSections:
        return "A configuração das seções de grupos está incorreta";
    case errors::ForwardOnlyCursor:
        return "Foi definido um cursor do tipo Forward-Only para o recordset do relatório.";
    case errors::PageTooSmall:
        return "A página configurada para o relatório não possuí espaço suficiente para a "
               "impressão";
    case errors::ReportRunning:
        return "Já existe um relatório em andamento";
    default:
        return {};
    }
}

} // namespace qof::report
