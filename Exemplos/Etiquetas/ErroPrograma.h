// The program's current error: the last failure it caught (a database failure, an unknown
// column while feeding a label), kept until the next run starts. One per program, used on the
// user-interface thread only.
#pragma once

#include <QString>
#include <cstdint>

namespace qof::etiquetas {

struct ErroPrograma {
    std::int32_t numero = 0; // 0: no error
    QString descricao;
};

const ErroPrograma& erroAtual();
void registraErro(std::int32_t numero, const QString& descricao);
void limpaErro();

// The standard Portuguese description of a runtime error number; numbers without one give
// "Erro definido pelo aplicativo ou pelo objeto", 0 gives an empty text.
QString descricaoErro(std::int32_t numero);

} // namespace qof::etiquetas
