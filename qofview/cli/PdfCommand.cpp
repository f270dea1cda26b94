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
namespace {

struct PdfOptions {
    std::string file;
    std::string output;
    std::optional<PageRange> pages;
};

std::optional<std::string> parse(const std::vector<std::string>& args, PdfOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "-o" && hasValue) {
            o.output = args[++i];
        } else if (arg == "--pages" && hasValue) {
            o.pages = parsePageRange(args[++i]);
            if (!o.pages) {
                return "pdf: --pages takes A-B with A <= B";
            }
        } else if (arg.size() > 1 && arg.front() == '-') {
            return "pdf: unknown option '" + arg + "'";
        } else if (o.file.empty()) {
            o.file = arg;
        } else {
            return "pdf: expects one report file";
        }
    }
    if (o.file.empty() || o.output.empty()) {
        return "pdf: expects a report file and -o OUT.pdf";
    }
    return std::nullopt;
}

} // namespace

int runPdf(const std::vector<std::string>& args, std::ostream&, std::ostream& err) {
    PdfOptions options;
    if (const auto problem = parse(args, options)) {
        return usageError(*problem, err);
    }
    gdi::ensureGuiApplication();
    printing::PdfPrinter printer(options.output);
    printing::SinglePrinterList printers(printer, "file:");
    reportfile::qvxFile file(printers);
    try {
        file.OpenFile(options.file);
        const PageRange pages = options.pages.value_or(PageRange{file.StartPage(), file.EndPage()});
        if (pages.first < file.StartPage() || pages.last > file.EndPage()) {
            throw reportfile::qvxError(reportfile::qvxErrorCode::PageNotFound);
        }
        // One PDF page of the report's own paper, as the page picture shows it.
        if (isSheetSize(file.PaperWidth()) && isSheetSize(file.PaperHeight())) {
            printer.setWidth(file.PaperWidth());
            printer.setHeight(file.PaperHeight());
        }
        file.StartDoc(true);
        const std::string title = std::filesystem::path(options.file).filename().string();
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
