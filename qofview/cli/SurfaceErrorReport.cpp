#include "qofview/cli/SurfaceErrorReport.h"

#include "platform/gdi/DrawingSurface.h"
#include "qofview/cli/Command.h"

namespace qof::cli {

int reportSurfaceError(const gdi::SurfaceError& error, std::ostream& err) {
    err << "qof: error " << error.number() << ": " << error.what() << '\n';
    return kExitReportError;
}

} // namespace qof::cli
