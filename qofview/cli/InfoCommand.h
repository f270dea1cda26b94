// `qof info FILE [--json]`: the header, the name table and the records of each page.
#pragma once

#include "qofview/cli/CommandLine.h"

#include <ostream>

namespace qof::cli {

extern "C" int runInfo(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
