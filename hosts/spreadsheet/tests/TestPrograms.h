// Outside programs for the spreadsheet host's tests, run from argument lists (no shell).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace qof::sheethost::sheettest {

struct ProgramResult {
    int status = -1;    // exit status; -1 when it could not run or was killed
    std::string output; // standard output
    std::string errors; // standard error
};

ProgramResult runProgram(const std::vector<std::string>& argv);

// The workbook as openpyxl (/usr/bin/python3) reads it, with its drawing parts (see
// read_workbook.py). Fails the current test when the reader fails.
nlohmann::json readWorkbook(const std::filesystem::path& path);

} // namespace qof::sheethost::sheettest
