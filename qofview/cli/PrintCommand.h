// `qof print FILE [--printer NAME] [--copies N] [--pages A-B]`: prints through the spooler with
// the viewer's print run, progress on stderr; Ctrl-C discards the job.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qof::cli {

int runPrint(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
