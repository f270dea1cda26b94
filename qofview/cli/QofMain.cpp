#include "qofview/cli/Command.h"
#include "qofview/reportfile/qvxError.h"

#include <algorithm>

namespace qof::cli {

namespace {

void printHelp(std::ostream& out) {
    out << "Usage: qof COMMAND [ARGUMENTS]\n"
           "Reads report files (.qof) from the command line.\n\n"
           "Commands:\n";
    for (const auto& command : commands()) {
        out << "  qof " << command.name << ' ' << command.usage << "\n      " << command.summary
            << '\n';
    }
    out << "\nOptions:\n"
           "  --help       show this help and exit\n"
           "  --version    show the version and exit\n\n"
           "Example:\n"
           "  qof export report.qof -o report.html    (pictures go to report_files/)\n\n"
           "Exit status: 0 on success, 1 for a usage error, 2 when a report file cannot be read\n"
           "or written, 130 when Ctrl-C stopped print or export.\n";
}

} // namespace

int reportError(const reportfile::qvxError& error, std::ostream& err) {
    err << "qof: error " << error.number() << ": " << error.description() << '\n';
    return kExitReportError;
}

int usageError(const std::string& message, std::ostream& err) {
    err << "qof: " << message << "\nTry 'qof --help' for more information.\n";
    return kExitUsage;
}

int qofMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        return usageError("missing command", err);
    }
    const std::string& first = args.front();
    if (first == "--help" || first == "-h" || first == "help") {
        printHelp(out);
        return kExitOk;
    }
    if (first == "--version") {
        out << "qof " << QOF_VERSION << '\n';
        return kExitOk;
    }
    for (const auto& command : commands()) {
        if (first != command.name) {
            continue;
        }
        const std::vector<std::string> rest(args.begin() + 1, args.end());
        if (std::find(rest.begin(), rest.end(), "--help") != rest.end()) {
            out << "Usage: qof " << command.name << ' ' << command.usage << '\n'
                << command.summary << '\n';
            return kExitOk;
        }
        return command.run(rest, out, err);
    }
    return usageError("unknown command '" + first + "'", err);
}

} // namespace qof::cli
