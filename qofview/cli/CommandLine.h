// The options of the `qof` commands, read by one parser (Qt's QCommandLineParser) for every
// command, so that each spells its usage errors, --help and exit statuses the same way. A
// command lists its options in its line of CommandTable.cpp; adding an option is one entry
// there, read in the command by its name:
//     number("zoom", "PCT", "zoom in percent, 1 to 800 (default 100)", 1, 800)
//     ...
//     const std::optional<std::int64_t> zoom = args.number("zoom");
#pragma once

#include "qofview/cli/PageRange.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qof::cli {

enum class OptionKind {
    Flag,       // no value
    Text,       // any value
    Number,     // a whole number from `minimum` to `maximum`
    PageNumber, // a page number (any 32-bit number; the report decides which exist)
    PageRange,  // "N" or "A-B" with A <= B
    Choice,     // one of `choices`
};

struct Option {
    std::string name;      // without dashes; one letter is written "-o", longer "--page"
    std::string valueName; // shown in the usage line ("OUT.png", "N"); empty for a flag
    std::string help;
    OptionKind kind = OptionKind::Text;
    bool required = false;
    std::int64_t minimum = 0;
    std::int64_t maximum = 0;
    std::vector<std::string> choices;

    // "-o" or "--page".
    std::string spelling() const;
};

// The option kinds, with their usage lines built from the value's form.
Option flag(std::string name, std::string help);
Option text(std::string name, std::string valueName, std::string help);
Option number(std::string name, std::string valueName, std::string help, std::int64_t minimum,
              std::int64_t maximum);
Option pageNumber(std::string name, std::string help);
Option pageRange(std::string name, std::string help);
Option choice(std::string name, std::vector<std::string> choices, std::string help);
// The same option, which the command cannot run without.
Option required(Option option);

// An argument that is not an option, such as the report file.
struct Operand {
    std::string name;        // in the usage line: "FILE"
    std::string description; // in usage errors: "a report file"
    bool repeated = false;   // the last operand only: one or more arguments ("WORDS...")
};

// What the parser found for one command, values already checked against their kinds.
class Arguments {
public:
    const std::string& operand(std::size_t index) const { return m_operands.at(index); }
    // The first operand: the report file of every command that reads one.
    const std::string& file() const { return operand(0); }
    // Every operand given, a repeated last one taking several.
    const std::vector<std::string>& operands() const { return m_operands; }

    bool isSet(const std::string& name) const { return m_values.count(name) != 0; }
    std::optional<std::string> text(const std::string& name) const;
    std::optional<std::int64_t> number(const std::string& name) const;
    std::optional<std::int32_t> pageNumber(const std::string& name) const;
    std::optional<PageRange> pageRange(const std::string& name) const;

private:
    friend std::optional<Arguments> parseArguments(const std::vector<Operand>&,
                                                   const std::vector<Option>&,
                                                   const std::vector<std::string>&, std::string&);
    std::vector<std::string> m_operands;
    std::map<std::string, std::string> m_values; // the last value given for each option
};

// Parses `args` (the arguments after the command's name) against the command's operands and
// options. On a usage error returns nothing and sets `problem` to its text ("--zoom takes a
// number from 1 to 800"). `--help` is not an option here: the caller looks for it first.
std::optional<Arguments> parseArguments(const std::vector<Operand>& operands,
                                        const std::vector<Option>& options,
                                        const std::vector<std::string>& args, std::string& problem);

// "FILE -o OUT.png [--page N] [--sheet]".
std::string usageLine(const std::vector<Operand>& operands, const std::vector<Option>& options);
// One line per option: spelling, value and help, aligned.
std::string optionLines(const std::vector<Option>& options);

} // namespace qof::cli
