#include "qofview/cli/Command.h"
#include "qofview/cli/InfoCommand.h"

namespace qof::cli {

const std::vector<Command>& commands() {
    static const std::vector<Command> table{
        {"info", "FILE [--json]", "print the header, name table and record counts of each page",
         runInfo},
    };
    return table;
}

} // namespace qof::cli
