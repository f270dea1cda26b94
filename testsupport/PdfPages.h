// The pages of a PDF file as pdfinfo reads them, for tests that check what a printer wrote.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace qof::testsupport {

struct PdfPageSize {
    double width = 0; // points
    double height = 0;
};

struct PdfPages {
    bool readable = false;          // pdfinfo read the file
    std::string report;             // pdfinfo's output (and errors), for failure messages
    int count = 0;                  // the "Pages" line
    std::vector<PdfPageSize> sizes; // page 1 first
};

PdfPages pdfPages(const std::filesystem::path& pdf);

} // namespace qof::testsupport
