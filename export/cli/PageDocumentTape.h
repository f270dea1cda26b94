// The inside of a PageDocument, for the code that parses and runs descriptions only: this header
// brings in the whole JSON parser.
#pragma once

#include "export/cli/PageDocument.h"

#include <simdjson.h>

namespace qof::exportcli {

// Kept on the heap: `root` points into `parser`, so the parser never moves.
struct PageDocument::Tape {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
};

} // namespace qof::exportcli
