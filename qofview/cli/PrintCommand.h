// `qof print FILE [--printer NAME] [--copies N] [--pages A-B]`: prints through the spooler with
// the viewer's print run, progress on stderr; Ctrl-C discards the job.
#pragma once

#include "qofview/cli/CommandLine.h"

#include <ostream>

namespace qof::cli {

extern "C" int runPrint(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
