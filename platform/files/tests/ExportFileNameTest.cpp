#include "platform/files/ExportFileName.h"

#include <gtest/gtest.h>

namespace qof::files {
namespace {

TEST(ExportFileName, HtmlAndWorkbookNamesPassAndOthersAreRefusedNamingTheExtension) {
    for (const char* accepted : {"out.html", "OUT.HTM", "a/b.xlsx", "b.ODS", "c.xls", "d.csv",
                                 "e.Pdf", "noext", "dir.v2/noext", ".hidden"}) {
        EXPECT_EQ(exportFileNameProblem(accepted), "") << accepted;
    }
    EXPECT_TRUE(isWorkbookFileName("noext"));
    EXPECT_FALSE(isWorkbookFileName("page.html"));
    for (const char* refused : {"out.docx", "out.xlsx.tmp", "out.", "a.b.c.txt"}) {
        const std::string problem = exportFileNameProblem(refused);
        EXPECT_EQ(problem.find("the extension " +
                               std::filesystem::path(refused).extension().string() + " is none"),
                  0u)
            << refused << ": " << problem;
    }
}

} // namespace
} // namespace qof::files
