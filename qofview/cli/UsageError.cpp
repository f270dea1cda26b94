#include "qofview/cli/Command.h"

namespace qof::cli {

int usageError(const std::string& command, const std::string& message, std::ostream& err) {
    const std::string prefix = command.empty() ? "" : command + ": ";
    const std::string help = command.empty() ? "qof --help" : "qof " + command + " --help";
    err << "qof: " << prefix << message << "\nTry '" << help << "' for more information.\n";
    return kExitUsage;
}

} // namespace qof::cli
