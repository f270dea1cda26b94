#include "qofview/reportfile/Projeto.h"

#include "platform/printing/MemoryPrinter.h"
#include "qofview/reportfile/tests/ReportFixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace qof::reportfile {
namespace {

TEST(ArquivoExiste, TrueOnlyForAReadableFile) {
    test::TempFolder folder;
    const auto path = folder.write("here.qof", "x");
    EXPECT_TRUE(ArquivoExiste(path));
    EXPECT_FALSE(ArquivoExiste(folder.file("missing.qof")));
    EXPECT_FALSE(ArquivoExiste(folder.path().string()));
    EXPECT_FALSE(ArquivoExiste(""));
    ASSERT_EQ(::mkfifo(folder.file("pipe").c_str(), 0600), 0);
    EXPECT_FALSE(ArquivoExiste(folder.file("pipe")));
}

TEST(ArquivoTemporario, MakesDistinctEmptyPrivateFilesInTheTemporaryFolder) {
    test::TempFolder folder; // also $TMPDIR
    const auto first = ArquivoTemporario("qxv");
    const auto second = ArquivoTemporario("qxv");
    EXPECT_NE(first, second);
    for (const auto& path : {first, second}) {
        const std::filesystem::path file(path);
        EXPECT_EQ(file.parent_path(), folder.path());
        EXPECT_EQ(file.filename().string().rfind("qxv", 0), 0u);
        EXPECT_EQ(std::filesystem::file_size(file), 0u);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0600u);
    }

    ::setenv("TMPDIR", folder.file("missing").c_str(), 1);
    EXPECT_EQ(ArquivoTemporario("qof"), "");
}

TEST(MargemFisica, ReadsTheDeviceOffsetsOrZero) {
    printing::MemoryPrinter printer("P");
    printer.setPhysicalOffsets(100, 75);
    std::int32_t left = -1, top = -1;
    MargemFisica(printer, left, top);
    EXPECT_EQ(std::make_pair(left, top), std::make_pair(100, 75));

    printer.failOn("physicalOffsetY");
    MargemFisica(printer, left, top);
    EXPECT_EQ(std::make_pair(left, top), std::make_pair(0, 0));
}

} // namespace
} // namespace qof::reportfile
