// Small drawing routines of the module Projeto that work directly on a device context, in its
// logical pixels: background mode, solid fills, line segments, border pens and text-box borders.
#pragma once

#include "platform/gdi/DeviceContext.h"

namespace qof::reportfile {

// Switches the background mode only when it is not already the one asked for.
void FundoTransparente(gdi::DeviceContext& dc, bool transparent);

// Fills the box (right and bottom excluded) through a solid brush of its own.
void PreencherRetangulo(gdi::DeviceContext& dc, const gdi::Rect& box, gdi::Colour colour);

// One segment in the selected pen; the end point is not painted.
void DesenharLinha(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2);

// Border style code of a text record to pen style code: 0, 1, 2 as they are, 4 to 3, others 6.
int EstiloCaneta(int borderStyle);

// A geometric pen (square caps, bevelled joins) of the pen style code: 0 solid, 1 dashed,
// 2 dotted, 3 dash-dot, others solid. The caller deletes it.
gdi::GdiObject CriarCaneta(gdi::DeviceContext& dc, int penStyle, int width, gdi::Colour colour);

// Draws `width` one-pixel rings on the bordered sides (1 top, 2 left, 4 right, 8 bottom), from
// the outside in, and leaves `box` shrunk by the width on each bordered side.
void DesenharBorda(gdi::DeviceContext& dc, gdi::Rect& box, int sides, int width, gdi::Colour colour,
                   int penStyle);

} // namespace qof::reportfile
