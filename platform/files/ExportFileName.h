// The one rule of qof export and qorvexport for the name of what they write: HTML for .html and
// .htm, a workbook for the formats the spreadsheet host saves, and nothing for any other
// extension, refused before any work.
#pragma once

#include <filesystem>
#include <string>

namespace qof::files {

// True for .xlsx, .ods, .xls, .csv and .pdf in any letter case, and for a name without
// extension (the host saves it as .xlsx).
bool isWorkbookFileName(const std::filesystem::path& path);

// Empty for an HTML or workbook name; else why the name is refused, to follow "cannot write
// NAME: ".
std::string exportFileNameProblem(const std::filesystem::path& path);

} // namespace qof::files
