#include "qofview/cli/PdfCommand.h"

#include "platform/gdi/DrawingSurface.h"
#include "platform/printing/PrinterDevice.h"
#include "qofview/cli/Command.h"
#include "qofview/cli/SurfaceErrorReport.h"
#include "qofview/reportexport/ReportPdf.h"
#include "qofview/reportfile/qvxError.h"

namespace qof::cli {

int runPdf(const Arguments& args, std::ostream&, std::ostream& err) {
    reportexport::PdfRequest request;
    request.reportFile = args.file();
    request.output = *args.text("o");
    if (const auto pages = args.pageRange("pages")) {
        request.firstPage = pages->first;
        request.lastPage = pages->last;
    }
    try {
        reportexport::writeReportPdf(request);
    } catch (const reportfile::qvxError& error) {
        return reportError(error, err);
    } catch (const gdi::SurfaceError& error) {
        return reportSurfaceError(error, err);
    } catch (const printing::PrinterError& error) {
        err << "qof: pdf: " << error.what() << '\n';
        return kExitReportError;
    }
    return kExitOk;
}

} // namespace qof::cli
