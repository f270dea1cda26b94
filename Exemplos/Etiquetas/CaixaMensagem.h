// Shows a message (icon, title, text) in a modal message box owned by `parent`.
#pragma once

#include "Exemplos/Etiquetas/MensagemErro.h"

class QWidget;

namespace qof::etiquetas {

void mostraMensagem(QWidget* parent, const Mensagem& mensagem);

} // namespace qof::etiquetas
