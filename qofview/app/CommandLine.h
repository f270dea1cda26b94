// The viewer's command line: report file name and the options "/p" and "/l=CODE".
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qof::app {

struct CommandLine {
    std::int16_t lingua = 0; // interface language index
    QString fileName;        // what is left once the options are removed; may be empty
};

// 0 (Portuguese) when the locale's interface language is Portuguese, else 1 (English).
std::int16_t IdiomaPortugues(const QLocale& locale);

// Parses the program's arguments after the program name. Options are whole arguments, matched
// case-blind: "/p" (accepted, no other effect) and "/l=eng", "/l=esp", "/l=fra" (the interface
// language). Every other argument is part of the file name: they are joined with single blanks,
// double quotes removed, leading and trailing blanks trimmed; the name keeps its own letter case
// (file systems here are case-sensitive). `linguaDoLocale` is used when no language option is
// given.
CommandLine ParseCommandLine(const QStringList& argumentsAfterProgram, std::int16_t linguaDoLocale);

// True when an argument is "--help" or "-h": the program prints usageText() and exits.
bool asksForHelp(const QStringList& argumentsAfterProgram);
// The program's usage, for --help.
QString usageText();

} // namespace qof::app
