#include "Exemplos/Etiquetas/MensagemEnvio.h"

namespace qof::etiquetas {

Mensagem mensagemEnvio(const QString& impressora, std::int32_t paginas, const QLocale& locale) {
    const QString texto = paginas == 1
                              ? QStringLiteral("%1 página enviada para a impressora “%2”.")
                              : QStringLiteral("%1 páginas enviadas para a impressora “%2”.");
    return {IconeMensagem::Informacao, QStringLiteral("Impressão"),
            texto.arg(locale.toString(paginas), impressora)};
}

} // namespace qof::etiquetas
