#include "Exemplos/Etiquetas/ValidaCampo.h"

#include "platform/text/NumberText.h"

#include <cmath>

namespace qof::etiquetas {

std::optional<double> lerDouble(const QString& texto, const QLocale& locale) {
    const QString limpo = texto.trimmed();
    if (limpo.isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const double valor = locale.toDouble(limpo, &ok);
    if (!ok || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor;
}

std::optional<std::int16_t> lerInteiro16(const QString& texto, const QLocale& locale) {
    const std::optional<double> valor = lerDouble(texto, locale);
    if (!valor) {
        return std::nullopt;
    }
    const double inteiro = qof::text::roundHalfEven(*valor);
    if (inteiro < -32768.0 || inteiro > 32767.0) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(inteiro);
}

QString textoDouble(double valor, const QLocale& locale) {
    QLocale semGrupos(locale);
    semGrupos.setNumberOptions(QLocale::OmitGroupSeparator);
    // -0 reads back as 0 and is written so.
    return semGrupos.toString(valor == 0.0 ? 0.0 : valor, 'G', 15);
}

QString ValidaCampo(const QString& texto, TipoValor tipo, const QString& padrao,
                    const QLocale& locale) {
    if (tipo == TipoValor::Double) {
        const std::optional<double> valor = lerDouble(texto, locale);
        return valor ? textoDouble(*valor, locale) : padrao;
    }
    const std::optional<std::int16_t> valor = lerInteiro16(texto, locale);
    return valor ? QString::number(*valor) : padrao;
}

} // namespace qof::etiquetas
