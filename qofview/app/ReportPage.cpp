#include "qofview/app/ReportPage.h"

#include "qofview/reportfile/RecordDrawing.h"
#include "qofview/reportfile/qvxFile.h"

namespace qofview::app {

void DesenharPagina(qof::reportfile::qvxFile& file, qof::gdi::DrawingSurface& surface,
                    std::int32_t page) {
    const qof::reportfile::PageMeasures measures{file.OffsetX(), file.OffsetY(), file.PixelWidth(),
                                                 file.PixelHeight()};
    qof::reportfile::RecordDrawing drawing(
        surface, measures, file.Names(),
        [&file](const qof::reportfile::ImageRecord& record) { return file.ReadPicture(record); });
    file.PrintPage(drawing, page);
}

} // namespace qofview::app
