// What the report form's MostraErro shows for an error number of the report engine or of the
// program: the box's icon, title and text, built without widgets so that it can be checked.
#pragma once

#include "Exemplos/Etiquetas/ErroPrograma.h"

#include <QString>
#include <cstdint>

namespace qof::etiquetas {

enum class IconeMensagem { Informacao, Aviso, Erro };

struct Mensagem {
    IconeMensagem icone = IconeMensagem::Erro;
    QString titulo;
    QString texto;
};

// Engine errors (negative: 0x80040000 + 1001..1007) give an information box with the engine's
// text, or an empty text for any other negative number. Others give an error box: "Erro não
// previsto:" + the number, CR LF, its standard description and, when `atual` holds an error,
// CR LF and that error's description.
Mensagem mensagemErro(std::int32_t numero, const ErroPrograma& atual);

} // namespace qof::etiquetas
