#include "Exemplos/Etiquetas/PosicaoCampo.h"

#include <algorithm>

namespace qof::etiquetas {

PosicaoCampo posicaoCampo(double topMm, double leftMm, double widthMm, double larguraEtiqueta) {
    PosicaoCampo posicao{twipsDeMilimetros(topMm), twipsDeMilimetros(leftMm),
                         twipsDeMilimetros(widthMm)};
    if (posicao.left + posicao.width > larguraEtiqueta) {
        // A field that starts beyond the edge keeps no width at all.
        posicao.width = std::max(0.0, larguraEtiqueta - posicao.left);
    }
    return posicao;
}

} // namespace qof::etiquetas
