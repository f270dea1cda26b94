// The subcommands of the `qof` tool. Each lives in a file of its own and has one line in the
// table of CommandTable.cpp.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace qof::reportfile {
class qvxError;
} // namespace qof::reportfile

namespace qof::cli {

// Exit statuses of the tool.
constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitReportError = 2;

struct Command {
    const char* name;
    const char* usage;   // arguments after the name, for --help
    const char* summary; // one line for --help
    // `args` are the arguments after the command's name. Returns the exit status.
    int (*run)(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

const std::vector<Command>& commands();

// The whole tool: `args` are the arguments after the program name.
int qofMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Writes "qof: error NUMBER: DESCRIPTION" and returns kExitReportError.
int reportError(const reportfile::qvxError& error, std::ostream& err);
// Writes "qof: MESSAGE" and a pointer to --help; returns kExitUsage.
int usageError(const std::string& message, std::ostream& err);

} // namespace qof::cli
