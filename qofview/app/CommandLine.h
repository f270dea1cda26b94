// The viewer's command line: a report file name and the options " /l=CODE" and "/p ".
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

// The program's arguments after the program name, joined with single blanks.
QString JoinArguments(const QStringList& argumentsAfterProgram);

// 0 (Portuguese) when the locale's interface language is Portuguese, else 1 (English).
std::int16_t IdiomaPortugues(const QLocale& locale);

// Parses the command-line text. The options are found case-blind but the file name keeps its
// own letter case (file systems here are case-sensitive). `linguaDoLocale` is used when the
// text has no " /l=" option.
CommandLine ParseCommandLine(const QString& text, std::int16_t linguaDoLocale);

} // namespace qof::app
