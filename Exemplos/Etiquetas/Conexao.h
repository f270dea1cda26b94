// Where the example finds its data: the sample database in the folder above the program's.
#pragma once

#include <QString>
#include <string>

namespace qof::etiquetas {

// The program's folder as the system reports it, without a trailing separator.
QString pastaPrograma();

// "Provider=Microsoft.Jet.OLEDB.4.0;Persist Security Info=False;Data Source=" + `pasta` +
// "\..\Exemplo.db" (UTF-8; the database layer reads backslashes as separators). A folder
// holding ';' or a quote is written quoted, so that it stays one value.
std::string conexao(const QString& pasta);

} // namespace qof::etiquetas
