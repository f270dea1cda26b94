#include "Exemplos/Etiquetas/Modelos.h"

#include "platform/database/Recordset.h"
#include "platform/text/NumberText.h"

#include <optional>

namespace qof::etiquetas {

namespace {

// The column `nome` of the current row; none when the table lacks it.
std::optional<qof::database::Value> opcional(const qof::database::Recordset& registros,
                                             const std::string& nome) {
    for (int i = 0; i < registros.fieldCount(); ++i) {
        if (QString::fromStdString(registros.fieldName(i))
                .compare(QString::fromStdString(nome), Qt::CaseInsensitive) == 0) {
            return registros.Fields(i).value;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Modelo> carregaModelos(const std::string& conexao) {
    using namespace qof::database;
    std::vector<Modelo> modelos;
    Recordset registros;
    registros.Open("SELECT * FROM Etiquetas ORDER BY Index", conexao, CursorType::Static);
    while (!registros.isEOF()) {
        Modelo modelo;
        modelo.nome = QString::fromStdString(registros.Fields("Modelo").value.toString());
        modelo.Altura = registros.Fields("Altura").value.toDouble();
        modelo.Largura = registros.Fields("Largura").value.toDouble();
        modelo.MargemEsq = registros.Fields("MargemEsq").value.toDouble();
        modelo.MargemSup = registros.Fields("MargemSup").value.toDouble();
        modelo.MargemInf = registros.Fields("MargemInf").value.toDouble();
        modelo.Colunas = qof::text::toInt16HalfEven(registros.Fields("Colunas").value.toDouble());
        if (const auto papel = opcional(registros, "Papel"); papel && !papel->isNull()) {
            modelo.Papel = qof::text::toInt32HalfEven(papel->toDouble());
        }
        if (const auto espaco = opcional(registros, "EspacoHoriz")) {
            modelo.EspacoHoriz = espaco->toDouble();
        }
        if (const auto espaco = opcional(registros, "EspacoVert")) {
            modelo.EspacoVert = espaco->toDouble();
        }
        modelos.push_back(modelo);
        registros.MoveNext();
    }
    registros.Close();
    return modelos;
}

} // namespace qof::etiquetas
