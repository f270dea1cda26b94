// What the label program says once a printer run has reached the spooler: the printer and the
// number of pages sent (one page a sheet of labels).
#pragma once

#include "Exemplos/Etiquetas/MensagemErro.h"

#include <QLocale>
#include <QString>
#include <cstdint>

namespace qof::etiquetas {

// An information box titled "Impressão"; the count in `locale`'s digits.
Mensagem mensagemEnvio(const QString& impressora, std::int32_t paginas,
                       const QLocale& locale = QLocale());

} // namespace qof::etiquetas
