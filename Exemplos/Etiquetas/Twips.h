// The windows' design positions are twips (see platform/widgets/TwipsLayout.h); this adds the
// placement of a whole window.
#pragma once

class QWidget;

namespace qof::etiquetas {

// Fixes the window's client area at `width` x `height` twips and centres it on its screen.
void dimensionarCentralizado(QWidget* janela, int width, int height);

} // namespace qof::etiquetas
