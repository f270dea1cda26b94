// Writing a text record's text into its box of logical pixels on a device context, by one of
// three paths: the device context's formatter (EscreverTexto), the program's own line layout
// for justified or vertically aligned text (EscreverLinhas), or turned text
// (EscreverTextoGirado). The text is written in the selected font and text colour.
//
// Alignment codes: 0 left, 1 right, 2 centred, 3 justified. Vertical alignment: 0 top,
// 1 centre, 2 bottom. `wrap` is the record's word-wrap flag as stored (-1 for true).
#pragma once

#include "platform/gdi/DeviceContext.h"

#include <string_view>

namespace qof::reportfile {

// Fits the box to the measured text: with wrap its bottom follows the text; without, the box
// grows or shrinks to the text's extent as the alignment says.
void AjustarCaixaAoTexto(gdi::DeviceContext& dc, gdi::Rect& box, std::u16string_view text,
                         int alignment, int wrap);

// One call of the formatter from the box's top, clipped to it; returns the text's height.
int EscreverTexto(gdi::DeviceContext& dc, const gdi::Rect& box, std::u16string_view text,
                  int alignment, int wrap, bool measureOnly);

// The whole text on one line, turned by `angle` degrees counter-clockwise.
void EscreverTextoGirado(gdi::DeviceContext& dc, const gdi::Rect& box, std::u16string_view text,
                         int angle, int alignment, int verticalAlignment);

void EscreverLinhas(gdi::DeviceContext& dc, gdi::Rect& box, std::u16string_view text, int alignment,
                    int wrap, bool fit, int verticalAlignment);

// A new font: the selected one with escapement and orientation of `angle` degrees.
gdi::GdiObject CriarFonteGirada(gdi::DeviceContext& dc, int angle);

} // namespace qof::reportfile
