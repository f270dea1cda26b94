#include "qofview/cli/ExportCommand.h"

#include "platform/files/ExportFileName.h"
#include "platform/printing/EmptyPrinterList.h"
#include "qofview/cli/Command.h"
#include "qofview/cli/InterruptFlag.h"
#include "qofview/cli/PageRange.h"
#include "qofview/reportexport/ReportExport.h"
#include "qofview/reportfile/qvxFile.h"

#include <filesystem>
#include <optional>

namespace qof::cli {
namespace {

namespace fs = std::filesystem;
using reportexport::ExportError;
using reportexport::HtmlLayout;

// Reports of more pages than this show their progress.
constexpr std::int32_t kProgressFrom = 20;

int failure(const std::string& message, std::ostream& err) {
    err << "qof: export: " << message << '\n';
    return kExitReportError;
}

// The folder of the running program, where the export server is installed beside it.
fs::path programFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path();
}

} // namespace

int runExport(const Arguments& args, std::ostream&, std::ostream& err) {
    const std::string output = *args.text("o");
    if (const std::string problem = files::exportFileNameProblem(output); !problem.empty()) {
        return failure("cannot write " + output + ": " + problem, err);
    }
    const std::optional<std::string> layout = args.text("layout");
    if (layout && !reportexport::isHtmlOutput(output)) {
        return usageError("export", "--layout is for HTML output only", err);
    }
    // Reading a report touches no real printer.
    printing::EmptyPrinterList noPrinters;
    reportfile::qvxFile file(noPrinters);
    reportexport::ExportRequest request;
    request.reportFile = args.file();
    request.output = output;
    request.layout = layout == "table" ? HtmlLayout::Table : HtmlLayout::Layer;
    request.drawings = !args.isSet("no-drawings");
    request.serverDir = programFolder();
    request.cancelled = [] { return wasInterrupted(); };
    reportexport::ExportCounts counts;
    try {
        file.OpenFile(args.file());
        const PageRange pages =
            args.pageRange("pages").value_or(PageRange{file.StartPage(), file.EndPage()});
        if (pages.first < file.StartPage() || pages.last > file.EndPage()) {
            return failure("pages must be A-B with " + std::to_string(file.StartPage()) +
                               " <= A <= B <= " + std::to_string(file.EndPage()),
                           err);
        }
        request.firstPage = pages.first;
        request.lastPage = pages.last;
        const std::int32_t total = pages.last - pages.first + 1;
        if (total > kProgressFrom) {
            const std::int32_t step = std::max<std::int32_t>(1, total / 10);
            request.progress = [&err, step](std::int32_t done, std::int32_t all) {
                if (done % step == 0 || done == all) {
                    err << "qof: export: " << done << " of " << all << " pages\n";
                }
            };
        }
        InterruptFlag flag;
        counts = reportexport::exportReport(file, request);
    } catch (const reportfile::qvxError& error) {
        return reportError(error, err);
    } catch (const ExportError& error) {
        switch (error.reason()) {
        case ExportError::Reason::NoServer:
            return failure("needs the export server QorvHTM.so (registered, or installed beside "
                           "qof): " +
                               std::string(error.what()),
                           err);
        case ExportError::Reason::NoHost:
            return failure("a workbook needs the spreadsheet host SheetHost.so (registered as "
                           "Excel.Application, or installed beside qof): " +
                               std::string(error.what()),
                           err);
        case ExportError::Reason::Cancelled:
            err << "qof: export: interrupted; " << output << " was not written\n";
            return interruptedStatus();
        case ExportError::Reason::Failed:
            break;
        }
        return failure(error.what(), err);
    }
    // What the boxes cannot show, so that nobody takes the output for the whole page.
    std::string leftOut;
    const auto add = [&leftOut](int count, const char* one, const char* many) {
        if (count > 0) {
            leftOut += (leftOut.empty() ? "" : ", ") + std::to_string(count) + ' ' +
                       (count == 1 ? one : many);
        }
    };
    add(counts.leftOutLines, "slanted line", "slanted lines");
    add(counts.leftOutShapes, "oval or circle", "ovals or circles");
    add(counts.leftOutFills, "hatched fill", "hatched fills");
    add(counts.leftOutPictures, "unreadable picture", "unreadable pictures");
    add(counts.leftOutRules, "line along no cell edge", "lines along no cell edge");
    add(counts.cutTexts, "end of a text over 32,767 characters",
        "ends of texts over 32,767 characters");
    if (!leftOut.empty()) {
        err << "qof: export: left out " << leftOut << '\n';
    }
    return kExitOk;
}

} // namespace qof::cli
