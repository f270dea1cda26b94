#include "testsupport/PdfPages.h"

#include "testsupport/RunProgram.h"

#include <cstdio>
#include <sstream>

namespace qof::testsupport {

PdfPages pdfPages(const std::filesystem::path& pdf) {
    PdfPages pages;
    const ProgramResult info = runProgram({"pdfinfo", "-f", "1", "-l", "100000", pdf.string()});
    pages.report = info.out + info.err;
    pages.readable = info.status == 0;
    std::istringstream lines(info.out);
    std::string line;
    while (std::getline(lines, line)) {
        int page = 0;
        PdfPageSize size;
        if (std::sscanf(line.c_str(), "Pages: %d", &pages.count) == 1) {
            continue;
        }
        if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &size.width,
                        &size.height) == 3) {
            pages.sizes.push_back(size);
        }
    }
    return pages;
}

} // namespace qof::testsupport
