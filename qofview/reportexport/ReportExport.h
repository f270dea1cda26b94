// `qof export`: the pages of an open report file written as one HTML document through
// "QorvHTM.qvxHTML" or as a workbook through "QorvHTM.qvxXLS", both created by programmatic
// identifier and called late-bound by member name. The output appears complete or not at all:
// the document is written to a temporary file and renamed, the workbook saved by the host under
// a temporary name and renamed, the pictures moved into OUT_files at the end.
#pragma once

#include "qofview/reportexport/PageBoxes.h"
#include "qofview/reportexport/PagePlan.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>

namespace qof::reportfile {
class qvxFile;
} // namespace qof::reportfile

namespace qof::reportexport {

// layer: every box at its page position in a block the size of the paper; table: the grid.
enum class HtmlLayout { Layer, Table };

struct ExportRequest {
    // The report's file name is the document's title and the workbook's sheet name.
    std::filesystem::path reportFile;
    std::filesystem::path output;
    // The report's own page numbers, StartPage..EndPage.
    std::int32_t firstPage = 0;
    std::int32_t lastPage = 0;
    HtmlLayout layout = HtmlLayout::Layer;
    // What has no box is painted into a picture beneath each page's boxes; false leaves it out
    // (and counts it).
    bool drawings = true;
    // Where QorvHTM.so and SheetHost.so are installed: used when the registry names none.
    std::filesystem::path serverDir;
    // Called after each page with the pages done and the pages to do.
    std::function<void(std::int32_t, std::int32_t)> progress;
    // Asked before each page; true stops the export and leaves nothing at the output.
    std::function<bool()> cancelled;
};

class ExportError : public std::runtime_error {
public:
    enum class Reason {
        NoServer,  // neither the registry nor the program's folder has the export server
        NoHost,    // the same for the spreadsheet host of a workbook
        Cancelled, // `cancelled` said so
        Failed,    // an export object, the host or the file system failed; what() says how
    };
    ExportError(Reason reason, const std::string& message)
        : std::runtime_error(message), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// True for the outputs written as HTML (.html, .htm in any letter case); every other extension
// goes to the spreadsheet host, which picks the format by it.
bool isHtmlOutput(const std::filesystem::path& output);

// The folder beside OUT that the pictures go to: OUT without its extension, plus "_files"; in
// the current folder when OUT is a device or FIFO, which is written into.
std::filesystem::path pictureFolderOf(const std::filesystem::path& output);

// Exports the pages. Throws ExportError, or reportfile::qvxError from the page walk.
ExportCounts exportReport(reportfile::qvxFile& file, const ExportRequest& request);

} // namespace qof::reportexport
