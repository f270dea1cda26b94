// Painting the page picture: the sheet (blue edge, hatched unprintable margins, white printable
// area), the mapping that lets the report be drawn as on an unzoomed page, and the one call that
// paints a report's page as the viewer shows it (the viewer window, `qof render`, the fuzzers).
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawingSurface.h"

#include <cstdint>
#include <optional>

class QPainter;

namespace qof::reportfile {
class qvxFile;
} // namespace qof::reportfile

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

// Where a page is painted: the unzoomed page of `logical` screen pixels lands on `device`
// pixels of the painter's device (the zoom), over the viewer's sheet when one is given.
struct PageView {
    int deviceWidth = 0;
    int deviceHeight = 0;
    int logicalWidth = 0;
    int logicalHeight = 0;
    std::optional<PageSheet> sheet;
};

// Paints page `page` (the report's own number) of the open `file` with screen measures onto
// `painter`'s device as `view` says; the caller has filled the paper. Throws what
// qvxFile::PrintPage throws (qvxError for a page that does not exist, gdi::SurfaceError).
void paintReportPage(qof::reportfile::qvxFile& file, std::int32_t page, QPainter& painter,
                     const PageView& view);

} // namespace qof::app
