// `qof pdf FILE -o OUT.pdf [--pages A-B]`: the report's pages drawn with printer measures into a
// vector PDF, one PDF page per report page, on the report's paper.
#pragma once

#include "qofview/cli/CommandLine.h"

#include <ostream>

namespace qof::cli {

extern "C" int runPdf(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
