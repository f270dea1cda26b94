#include "qofview/cli/Command.h"
#include "qofview/reportfile/qvxError.h"

namespace qof::cli {

int reportError(const reportfile::qvxError& error, std::ostream& err) {
    err << "qof: error " << error.number() << ": " << error.description() << '\n';
    return kExitReportError;
}

} // namespace qof::cli
