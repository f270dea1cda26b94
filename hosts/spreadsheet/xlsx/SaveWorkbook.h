// Saving a workbook. By the file name's extension: ".xlsx" (or none: ".xlsx" is added) is
// written by our package writer; ".ods", ".xls", ".csv" and ".pdf" are converted from the
// package by LibreOffice in headless mode (a CSV file holds the active sheet). Other extensions are
// refused. The file is replaced atomically: a failed save leaves an existing file as it was and
// nothing behind. Failures throw SheetError.
#pragma once

#include "hosts/spreadsheet/model/Workbook.h"

#include <chrono>
#include <string>

namespace qof::sheethost {

struct SaveOptions {
    // LibreOffice conversions that take longer are stopped and refused.
    std::chrono::seconds conversionTimeLimit{120};
    // The converter program; empty: "soffice" looked up on PATH.
    std::string officeProgram;
};

// Returns the path written (with ".xlsx" added when the name had no extension).
std::string saveWorkbook(const Workbook& book, const std::string& path,
                         const SaveOptions& options = {});

} // namespace qof::sheethost
