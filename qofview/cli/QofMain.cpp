#include "qofview/cli/Command.h"

#include <algorithm>

namespace qof::cli {

namespace {

void printHelp(std::ostream& out) {
    out << "Usage: qof COMMAND [ARGUMENTS]\n"
           "Reads report files (.qof) from the command line.\n\n"
           "Commands:\n";
    for (const auto& command : commands()) {
        out << "  qof " << command.name << ' ' << usageLine(command.operands, command.options)
            << "\n      " << command.summary << '\n';
    }
    out << "\nOptions:\n"
           "  --help       show this help and exit (after a command: that command's help)\n"
           "  --version    show the version and exit\n\n"
           "Example:\n"
           "  qof export report.qof -o report.html    (pictures go to report_files/)\n\n"
           "Exit status: 0 on success, 1 for a usage error, 2 when a report file cannot be read\n"
           "or written, 130 when Ctrl-C stopped print or export.\n";
}

void printCommandHelp(const Command& command, std::ostream& out) {
    out << "Usage: qof " << command.name << ' ' << usageLine(command.operands, command.options)
        << '\n'
        << command.summary << "\n\nOptions:\n"
        << optionLines(command.options);
}

} // namespace

int qofMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        return usageError("", "missing command", err);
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
            printCommandHelp(command, out);
            return kExitOk;
        }
        std::string problem;
        const std::optional<Arguments> parsed =
            parseArguments(command.operands, command.options, rest, problem);
        if (!parsed) {
            return usageError(command.name, problem, err);
        }
        const RunCommand run = commandCode(command, problem);
        if (run == nullptr) {
            err << "qof: " << command.name << ": " << problem << '\n';
            return kExitReportError;
        }
        return run(*parsed, out, err);
    }
    return usageError("", "unknown command '" + first + "'", err);
}

} // namespace qof::cli
