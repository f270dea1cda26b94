#include "qofview/reportexport/ReportPdf.h"

#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/PdfPrinter.h"
#include "platform/printing/SinglePrinterList.h"
#include "qofview/reportfile/PaperSize.h"
#include "qofview/reportfile/qvxFile.h"

#include <filesystem>

namespace qof::reportexport {

bool writeReportPdf(const PdfRequest& request) {
    gdi::ensureGuiApplication();
    printing::PdfPrinter printer(request.output);
    printing::SinglePrinterList printers(printer, "file:");
    reportfile::qvxFile file(printers);
    try {
        file.OpenFile(request.reportFile);
        const bool all = request.firstPage == 0 && request.lastPage == 0;
        const std::int32_t first = all ? file.StartPage() : request.firstPage;
        const std::int32_t last = all ? file.EndPage() : request.lastPage;
        if (first < file.StartPage() || last > file.EndPage() || first > last) {
            throw reportfile::qvxError(reportfile::qvxErrorCode::PageNotFound);
        }
        // One PDF page of the report's own paper, as the page picture shows it.
        if (reportfile::isSheetSize(file.PaperWidth()) &&
            reportfile::isSheetSize(file.PaperHeight())) {
            printer.setWidth(file.PaperWidth());
            printer.setHeight(file.PaperHeight());
        }
        file.StartDoc(true);
        const std::string title = std::filesystem::path(request.reportFile).filename().string();
        const auto total = static_cast<std::int32_t>(std::int64_t{last} - first + 1);
        // 64 bits: a last page of 2^31 - 1 must not overflow the counter.
        for (std::int64_t page = first; page <= last; ++page) {
            if (request.cancelled && request.cancelled()) {
                printer.killDoc();
                return false;
            }
            if (page == first) {
                printer.startPage(title);
            } else {
                printer.newPage();
            }
            file.PrintPage(printer.surface(), static_cast<std::int32_t>(page));
            if (request.progress) {
                request.progress(static_cast<std::int32_t>(page - first + 1), total);
            }
        }
        printer.endDoc();
        file.StartDoc(false);
    } catch (...) {
        printer.killDoc();
        throw;
    }
    return true;
}

} // namespace qof::reportexport
