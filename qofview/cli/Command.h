// The subcommands of the `qof` tool. Each lives in a file of its own and has one entry in the
// table of CommandTable.cpp, which lists its operands and options.
#pragma once

#include "qofview/cli/CommandLine.h"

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

// A command's code: `args` are its arguments, checked against its operands and options.
// Returns the exit status.
using RunCommand = int (*)(const Arguments& args, std::ostream& out, std::ostream& err);

struct Command {
    const char* name;
    const char* summary; // one line for --help
    std::vector<Operand> operands;
    std::vector<Option> options;
    // Where its code is: the shared module beside the program ("render": qof-render.so), so that a
    // command loads only the libraries it uses, and the module's C name of that code.
    const char* module;
    const char* entry;
};

const std::vector<Command>& commands();

// The code of `command`; nothing, with `problem` set to why, when it cannot be had.
RunCommand commandCode(const Command& command, std::string& problem);

// The whole tool: `args` are the arguments after the program name.
int qofMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Writes "qof: error NUMBER: DESCRIPTION" and returns kExitReportError.
int reportError(const reportfile::qvxError& error, std::ostream& err);
// Writes "qof: COMMAND: MESSAGE" and a pointer to the command's --help; returns kExitUsage.
int usageError(const std::string& command, const std::string& message, std::ostream& err);

} // namespace qof::cli
