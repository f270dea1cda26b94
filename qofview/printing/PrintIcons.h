// The print setup dialog's 32 x 32 icons, drawn here: black-and-white, colour, portrait and
// landscape sheets.
#pragma once

#include <QPixmap>

namespace qof::viewerprinting {

enum class IconeImpressao { BrancoPreto, Colorido, Retrato, Paisagem };

QPixmap icone(IconeImpressao which);

} // namespace qof::viewerprinting
