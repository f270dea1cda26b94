// Painting the page picture: the sheet (blue edge, hatched unprintable margins, white printable
// area) and the mapping that lets the report be drawn as on an unzoomed page.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingSurface.h"

namespace qof::app {

// The sheet's size and the printer's unprintable margins, all in twips.
struct PageSheet {
    double PageWidthTw = 0;
    double PageHeightTw = 0;
    double PrinterOffsetLeft = 0;
    double PrinterOffsetTop = 0;
    double PrinterMarginRight = 0;
    double PrinterMarginBottom = 0;
};

// Anisotropic mapping: `logical` pixels of the unzoomed page land on `device` pixels.
void AjustarMapeamento(qof::gdi::DeviceContext& hdc, int deviceWidth, int deviceHeight,
                       int logicalWidth, int logicalHeight);

// Draws the sheet on `surface` (twips); px and py are one screen pixel in twips.
void DesenharFundoPagina(qof::gdi::DrawingSurface& surface, const PageSheet& sheet);

} // namespace qof::app
