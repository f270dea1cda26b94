// One report page as boxes of an export object: a page walk visitor that adds a box for every
// visible text, picture, filled shape and horizontal or vertical line, calling the object
// late-bound by member name. Coordinates become pixels at 96 dpi (twips / 15) on the paper, so
// the report's margins are added to every record position.
#pragma once

#include "platform/automation/LateBound.h"
#include "qofview/reportfile/PageRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qof::reportexport {

// Which object the boxes go to: the HTML object's SetFont has no angle, and its layer writer
// leaves out boxes that have neither a text nor a picture record.
enum class ExportObjectKind { Html, Sheet };

// What a run left out, summed over the pages.
struct ExportCounts {
    int boxes = 0;
    int pictures = 0;
    int leftOutLines = 0;    // slanted lines
    int leftOutShapes = 0;   // ovals and circles
    int leftOutFills = 0;    // hatched fills (the outline of a rectangle stays)
    int leftOutPictures = 0; // pictures the viewer cannot draw either (broken data)
};

// Twips to pixels at 96 dpi, halves to even.
std::int32_t twipsToPixels(double twips);

class PageBoxes : public reportfile::PageRecordVisitor {
public:
    // Gives the file name to store in a picture box for an image record, or none when its
    // picture is left out.
    using PictureWriter =
        std::function<std::optional<std::u16string>(const reportfile::ImageRecord&)>;

    // `names` is the report's name table; `marginLeft`/`marginTop` (twips) the corner of the
    // area the records are placed in. The object, names and counts must outlive this visitor.
    PageBoxes(automation::LateBound& object, ExportObjectKind kind,
              const std::vector<std::u16string>& names, double marginLeft, double marginTop,
              PictureWriter pictures, ExportCounts& counts);

    void textRecord(const reportfile::TextRecord& record) override;
    void imageRecord(const reportfile::ImageRecord& record) override;
    void lineRecord(const reportfile::LineRecord& record) override;
    void shapeRecord(const reportfile::ShapeRecord& record) override;

private:
    // Adds the box for the record rectangle (twips, record coordinates); returns its id.
    std::int32_t addBox(double left, double top, double width, double height);
    // Adds a box in pixels, its position clamped to 32 bits and its size to 0 or more.
    std::int32_t addPixelBox(std::int64_t x, std::int64_t y, std::int64_t width,
                             std::int64_t height);
    // A box with only a border and background: the HTML layer writer needs a text record to
    // write it, so it gets an empty one there.
    void markDrawn(std::int32_t id);

    automation::LateBound& m_object;
    ExportObjectKind m_kind;
    const std::vector<std::u16string>& m_names;
    double m_marginLeft;
    double m_marginTop;
    PictureWriter m_pictures;
    ExportCounts& m_counts;
};

} // namespace qof::reportexport
