// One report page as boxes of an export object: a page walk visitor that keeps the visible
// records of the page and, at finish(), lays them out as a reader sees the page (PagePlan.h)
// and adds the boxes, calling the object late-bound by member name, with the page's drawing
// beneath them. Coordinates become pixels at 96 dpi (twips / 15) on the paper, so the report's
// margins are added to every record position.
#pragma once

#include "platform/automation/LateBound.h"
#include "qofview/reportfile/PageRecords.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qof::reportexport {

enum class PageTarget;

// What a run left out, summed over the pages.
struct ExportCounts {
    int boxes = 0;
    int pictures = 0;
    int leftOutLines = 0;    // slanted lines
    int leftOutShapes = 0;   // ovals and circles
    int leftOutFills = 0;    // hatched fills (the outline of a rectangle stays)
    int leftOutPictures = 0; // pictures the viewer cannot draw either (broken data)
    int leftOutRules = 0;    // workbook lines that run along no cell edge
    int cutTexts = 0;        // workbook texts cut to the 32,767 characters a cell holds
    int drawings = 0;        // pages with a drawing beneath their boxes
};

// Twips to pixels at 96 dpi, halves to even.
std::int32_t twipsToPixels(double twips);

class PageBoxes : public reportfile::PageRecordVisitor {
public:
    // Gives the file name to store in a picture box for an image record, or none when its
    // picture is left out.
    using PictureWriter =
        std::function<std::optional<std::u16string>(const reportfile::ImageRecord&)>;
    // Stores the PNG file of a page's drawing and gives the name a box refers to it by.
    using DrawingWriter = std::function<std::optional<std::u16string>(const std::string&)>;

    // `names` is the report's name table; `marginLeft`/`marginTop` (twips) the corner of the
    // area the records are placed in. The object, names and counts must outlive this visitor.
    PageBoxes(automation::LateBound& object, PageTarget target,
              const std::vector<std::u16string>& names, double marginLeft, double marginTop,
              PictureWriter pictures, ExportCounts& counts);

    // Paints what has no box into a picture of the paper (its size in pixels), from its corner
    // to where the painting ends, given to `writer`; without a writer it is left out and counted.
    void setDrawing(DrawingWriter writer, std::int32_t paperWidth, std::int32_t paperHeight);

    void textRecord(const reportfile::TextRecord& record) override;
    void imageRecord(const reportfile::ImageRecord& record) override;
    void lineRecord(const reportfile::LineRecord& record) override;
    void shapeRecord(const reportfile::ShapeRecord& record) override;

    // Adds the page's boxes to the object (after the walk, before the page is written).
    void finish();

private:
    automation::LateBound& m_object;
    PageTarget m_target;
    const std::vector<std::u16string>& m_names;
    double m_marginLeft;
    double m_marginTop;
    PictureWriter m_pictures;
    ExportCounts& m_counts;
    DrawingWriter m_drawing;
    std::int32_t m_paperWidth = 0;
    std::int32_t m_paperHeight = 0;
    struct Records;
    std::shared_ptr<Records> m_records;
};

} // namespace qof::reportexport
