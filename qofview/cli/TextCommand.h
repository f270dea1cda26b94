// `qof text FILE [--pages A-B]`: the text records of each page in reading order, pages ended by
// a form feed. `qof search FILE WORDS...`: each text record that holds the words, blind to case
// and accents, as "PAGE: TEXT".
#pragma once

#include "qofview/cli/Command.h"

namespace qof::cli {

extern "C" int runText(const Arguments& args, std::ostream& out, std::ostream& err);
extern "C" int runSearch(const Arguments& args, std::ostream& out, std::ostream& err);

} // namespace qof::cli
