// Numbers of the configuration window's text boxes, read and written in the user's number
// format (the locale's decimal and group separators).
#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>

namespace qof::etiquetas {

enum class TipoValor {
    Double,   // lengths in millimetres
    Inteiro16 // counts: columns, start row and column (16-bit signed)
};

// The whole text (surrounding blanks ignored) as a number of `locale`; nothing when it is
// empty, not a number or not finite.
std::optional<double> lerDouble(const QString& texto, const QLocale& locale);
// lerDouble rounded to the nearest integer, halves to even; nothing outside -32768..32767.
std::optional<std::int16_t> lerInteiro16(const QString& texto, const QLocale& locale);

// A double as the locale writes it: up to 15 significant digits, no group separators, no
// trailing zeros.
QString textoDouble(double valor, const QLocale& locale);

// The text a box holds after it loses the focus: the number it reads as, written back, or
// `padrao` when it reads as none.
QString ValidaCampo(const QString& texto, TipoValor tipo, const QString& padrao,
                    const QLocale& locale);

} // namespace qof::etiquetas
