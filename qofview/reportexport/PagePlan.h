// How the records of one report page become boxes of the export objects so that a reader of the
// document or workbook sees the page: texts and pictures are boxes; a straight line that runs
// along the edges of boxes (within a pixel) becomes their border sides, with border-only boxes
// over the gaps between them; a frame is four such lines; a filled rectangle gives its colour to
// the texts drawn over it and becomes boxes of its colour around them, so that no box lies over
// a text. What has no box form (slanted lines, ovals, hatches; in a workbook also the lines that
// run along no box) is listed to be painted into the page's drawing, a picture beneath the boxes.
// Pixels are 96 dpi on the paper (twips / 15, the margins added).
#pragma once

#include "qofview/reportexport/PageBoxes.h"
#include "qofview/reportexport/PixelRect.h"
#include "qofview/reportfile/PageRecords.h"

#include <cstdint>
#include <variant>
#include <vector>

namespace qof::reportexport {

inline constexpr std::int32_t kNoBackground = 0xFFFFFF;
inline constexpr std::int32_t kTopSide = 1;
inline constexpr std::int32_t kLeftSide = 2;
inline constexpr std::int32_t kRightSide = 4;
inline constexpr std::int32_t kBottomSide = 8;

// A border as SetBox takes it: one width, colour and style code for every side it has.
struct BoxBorder {
    std::int32_t sides = 0;
    std::int32_t color = 0;
    std::int32_t style = 0; // SetBox's code: 1 dash, 2 dot, 4 dash-dot-dot, else solid
    std::int32_t width = 0; // pixels
    bool drawsLike(const BoxBorder& o) const {
        return color == o.color && style == o.style && width == o.width;
    }
};

using PageRecord = std::variant<reportfile::TextRecord, reportfile::ImageRecord,
                                reportfile::LineRecord, reportfile::ShapeRecord>;

struct PlannedBox {
    enum class Kind {
        Text,    // a text record
        Picture, // an image record
        Fill,    // part of a filled rectangle, or a border-only box over a gap between boxes
        Rule,    // a straight line on a box of its own, as its top or left border, or a
                 // frame as a box bordered all round
    };
    Kind kind = Kind::Fill;
    PixelRect rect;
    std::size_t record = 0; // the page record it comes from
    BoxBorder border;
    std::int32_t backColor = kNoBackground;
};

struct PagePlan {
    std::vector<PlannedBox> boxes; // in the order to add them
    // What to paint into the page's drawing, in chain order; a frame's sides that found no box
    // edges come as line records of their own.
    std::vector<PageRecord> drawn;
    ExportCounts leftOut; // with no drawing: what is left out instead
};

// Lines and frames of a workbook page that find no cell edge go to the drawing (a box of their
// own would make rows and columns a pixel high); so do fills too intricate to tile.
enum class PageTarget { HtmlLayer, HtmlTable, Sheet };

struct PlanSettings {
    PageTarget target = PageTarget::HtmlLayer;
    double marginLeft = 0; // twips: the corner of the area the records are placed in
    double marginTop = 0;
    bool drawings = true; // false: what would be drawn is left out and counted
};

// `records`: the visible records of a page in chain order, pictures only where one was written.
PagePlan planPage(const std::vector<PageRecord>& records, const PlanSettings& settings);

// The pixel rectangle of a record rectangle (twips inside the margins); both edges rounded so
// that records sharing an edge in twips share it in pixels.
PixelRect pixelRect(double left, double top, double width, double height, double marginLeft,
                    double marginTop);

} // namespace qof::reportexport
