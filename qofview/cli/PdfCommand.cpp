#include "qofview/cli/PdfCommand.h"

#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/printing/PdfPrinter.h"
#include "platform/printing/SinglePrinterList.h"
#include "qofview/cli/Command.h"
#include "qofview/cli/PageRange.h"
#include "qofview/cli/PaperSize.h"
#include "qofview/cli/SurfaceErrorReport.h"
#include "qofview/reportfile/qvxFile.h"

#include <filesystem>
#include <optional>

namespace qof::cli {
namespace {} // namespace

int runPdf(const Arguments& args, std::ostream&, std::ostream& err) {
    const std::string output = *args.text("o");
    gdi::ensureGuiApplication();
    printing::PdfPrinter printer(output);
    printing::SinglePrinterList printers(printer, "file:");
    reportfile::qvxFile file(printers);
    try {
        file.OpenFile(args.file());
        const PageRange pages =
            args.pageRange("pages").value_or(PageRange{file.StartPage(), file.EndPage()});
        if (pages.first < file.StartPage() || pages.last > file.EndPage()) {
            throw reportfile::qvxError(reportfile::qvxErrorCode::PageNotFound);
        }
        // One PDF page of the report's own paper, as the page picture shows it.
        if (isSheetSize(file.PaperWidth()) && isSheetSize(file.PaperHeight())) {
            printer.setWidth(file.PaperWidth());
            printer.setHeight(file.PaperHeight());
        }
        file.StartDoc(true);
        const std::string title = std::filesystem::path(args.file()).filename().string();
        // 64 bits: a last page of 2^31 - 1 must not overflow the counter.
        for (std::int64_t page = pages.first; page <= pages.last; ++page) {
            if (page == pages.first) {
                printer.startPage(title);
            } else {
                printer.newPage();
            }
            file.PrintPage(printer.surface(), static_cast<std::int32_t>(page));
        }
        printer.endDoc();
        file.StartDoc(false);
    } catch (const reportfile::qvxError& error) {
        printer.killDoc();
        return reportError(error, err);
    } catch (const gdi::SurfaceError& error) {
        printer.killDoc();
        return reportSurfaceError(error, err);
    } catch (const printing::PrinterError& error) {
        printer.killDoc();
        err << "qof: pdf: " << error.what() << '\n';
        return kExitReportError;
    }
    return kExitOk;
}

} // namespace qof::cli
