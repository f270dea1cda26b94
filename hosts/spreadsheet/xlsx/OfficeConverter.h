// Conversion of a saved package to another format by LibreOffice in headless mode, run as a
// child process from an argument list (no shell), with a private profile folder and a time
// limit.
#pragma once

#include <chrono>
#include <string>

namespace qof::sheethost {

// The path of `program` (a name looked up on PATH, or a path); empty when it is not there.
std::string findProgram(const std::string& program);

// Converts the package bytes `xlsx` to `extension` ("ods", "xls", "csv", "pdf") and returns
// the converted file's bytes; a CSV file holds sheet `csvSheet` (1-based). Throws SheetError
// when the program is missing, fails, or runs past `timeLimit`. Its temporary folder is
// removed in every case.
std::string convertWithOffice(const std::string& xlsx, const std::string& extension, int csvSheet,
                              const std::string& program, std::chrono::seconds timeLimit);

} // namespace qof::sheethost
