// A report's pages as a vector PDF file, drawn with printer measures through the same page walk
// as a printer: what `qof pdf` and the viewer's Save as write.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qof::reportexport {

struct PdfRequest {
    std::string reportFile;
    std::string output;
    // The report's own page numbers; 0 and 0 for every page.
    std::int32_t firstPage = 0;
    std::int32_t lastPage = 0;
    // Called after each page with the pages done and the pages to do.
    std::function<void(std::int32_t, std::int32_t)> progress;
    // Asked before each page; true stops, and the job is discarded.
    std::function<bool()> cancelled;
};

// Writes the pages. False when `cancelled` stopped it. Throws reportfile::qvxError (a page
// range beyond the report's pages is PageNotFound), gdi::SurfaceError or
// printing::PrinterError; the job is discarded first.
bool writeReportPdf(const PdfRequest& request);

} // namespace qof::reportexport
