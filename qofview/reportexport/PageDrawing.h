// The drawing of an exported page: the records that have no box, painted as the viewer paints
// them onto a transparent picture of the paper (96 dpi), which the export places beneath the
// boxes at the paper's corner. The picture ends where the painting does, to the right and below.
#pragma once

#include "qofview/reportexport/PagePlan.h"

#include <optional>
#include <string>
#include <vector>

namespace qof::reportexport {

struct DrawingSettings {
    std::int32_t widthPixels = 0; // the paper
    std::int32_t heightPixels = 0;
    double marginLeft = 0; // twips
    double marginTop = 0;
    // A workbook draws pictures over its cells: white, the paper's own colour, is left
    // transparent there so that the cells show through the gaps of a hatch.
    bool whiteIsPaper = false;
    // Left transparent: in a workbook the cells that hold texts (but their edges), which the
    // drawing, lying over the cells, would otherwise hide.
    std::vector<PixelRect> clear;
};

struct PageDrawing {
    std::string png;
    std::int32_t width = 0; // pixels from the paper's corner
    std::int32_t height = 0;
};

// The drawing, or none when nothing is painted or the paper has no size a picture can have.
std::optional<PageDrawing> paintDrawing(const std::vector<PageRecord>& records,
                                        const std::vector<std::u16string>& names,
                                        const DrawingSettings& settings);

} // namespace qof::reportexport
