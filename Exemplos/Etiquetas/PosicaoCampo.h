// Placement of a label's fields: CamposEtiqueta gives millimetres inside the label, the
// engine's fields take twips inside the section.
#pragma once

#include "engine/report/LabelLayout.h"

namespace qof::etiquetas {

inline double twipsDeMilimetros(double milimetros) {
    return milimetros * qof::report::kTwipsPerMm;
}

struct PosicaoCampo {
    double top = 0; // twips
    double left = 0;
    double width = 0;
};

// The field at (topMm, leftMm) and widthMm wide, shortened to end at the label's right edge
// when it would pass it (`larguraEtiqueta` in twips); never to a negative width.
PosicaoCampo posicaoCampo(double topMm, double leftMm, double widthMm, double larguraEtiqueta);

} // namespace qof::etiquetas
