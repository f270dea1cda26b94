// qvxFile::PrintPage onto a drawing surface: the page walk with a visitor that draws.
#include "qofview/reportfile/RecordDrawing.h"
#include "qofview/reportfile/qvxFile.h"

namespace qof::reportfile {

void qvxFile::PrintPage(gdi::DrawingSurface& Device, std::int32_t PageNumber) {
    if (!Ready()) {
        return;
    }
    RecordDrawing drawing(Device, PageMeasures{OffsetX(), OffsetY(), PixelWidth(), PixelHeight()},
                          Names(),
                          [this](const ImageRecord& record) { return ReadPicture(record); });
    PrintPage(drawing, PageNumber);
}

} // namespace qof::reportfile
