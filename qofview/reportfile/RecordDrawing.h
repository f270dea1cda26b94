// Draws the records of one page walk onto a drawing surface, in chain order: lines, shapes,
// pictures and texts, each from its record and the page's offsets and pixel sizes. The surface
// keeps the last values set on it; nothing is restored between records.
//
// Surface errors (a line style, width or mix mode the surface refuses) propagate and end the
// walk; failures of a picture only leave it undrawn. Pictures are decoded once per stored copy
// for the drawing's lifetime (PageImages.h): one RecordDrawing draws one page.
#pragma once

#include "platform/gdi/DrawingSurface.h"
#include "qofview/reportfile/PageImages.h"
#include "qofview/reportfile/PageRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qof::reportfile {

// Where and at what scale a page is drawn: OffsetX and OffsetY (twips) are added to every
// record coordinate; PixelWidth and PixelHeight are the target's twips per device pixel.
struct PageMeasures {
    double OffsetX = 0;
    double OffsetY = 0;
    double PixelWidth = 15;
    double PixelHeight = 15;
};

// The colour a record's colour value is painted in: its low 24 bits (0x00BBGGRR). Whatever the
// high byte holds, a system colour's flag included, is not looked at.
gdi::Colour paintedColour(std::int32_t value);

class RecordDrawing : public PageRecordVisitor {
public:
    using PictureReader = PageImages::PictureReader;

    // `names`: the report's name table, entry 0 the empty name.
    RecordDrawing(gdi::DrawingSurface& surface, PageMeasures measures,
                  const std::vector<std::u16string>& names, PictureReader readPicture);

    void textRecord(const TextRecord& record) override { DrawTextRecord(record); }
    void imageRecord(const ImageRecord& record) override { DrawImageRecord(record); }
    void lineRecord(const LineRecord& record) override { DrawLineRecord(record); }
    void shapeRecord(const ShapeRecord& record) override { DrawShapeRecord(record); }

    void DrawLineRecord(const LineRecord& record);
    void DrawShapeRecord(const ShapeRecord& record);
    void DrawImageRecord(const ImageRecord& record);
    void DrawTextRecord(const TextRecord& record);

private:
    void setFont(const TextRecord& record);

    gdi::DrawingSurface& m_surface;
    PageMeasures m_measures;
    const std::vector<std::u16string>& m_names;
    PageImages m_pictures;
};

} // namespace qof::reportfile
