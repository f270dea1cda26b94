#include "Exemplos/Etiquetas/Modelos.h"

#include "platform/database/Recordset.h"
#include "platform/text/NumberText.h"

namespace qof::etiquetas {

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
        modelos.push_back(modelo);
        registros.MoveNext();
    }
    registros.Close();
    return modelos;
}

} // namespace qof::etiquetas
