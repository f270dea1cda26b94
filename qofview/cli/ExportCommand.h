// `qof export FILE -o OUT.html [--pages A-B] [--layout layer|table] [--no-drawings]` and
// `qof export FILE -o OUT.xlsx [--pages A-B] [--no-drawings]` (or any format the spreadsheet
// host saves): the pages through the export objects, progress on stderr; Ctrl-C leaves nothing
// at OUT.
#pragma once

#include "qofview/cli/CommandLine.h"

#include <ostream>

namespace qof::cli {

extern "C" int runExport(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
