#include "platform/files/ReplaceFile.h"

#include "testsupport/ScratchDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>

namespace qof::files {
namespace {

namespace fs = std::filesystem;

using testsupport::readFile;
using testsupport::ScratchDirTest;

class ReplaceFileTest : public ScratchDirTest {
protected:
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {}));
    }
};

TEST_F(ReplaceFileTest, WritesNewAndReplacesExistingKeepingItsMode) {
    const fs::path target = m_dir / "out.html";
    ASSERT_TRUE(replaceFile(target, std::string("a\0b", 3)));
    EXPECT_EQ(readFile(target), std::string("a\0b", 3));
    ::chmod(target.c_str(), 0640);
    ASSERT_TRUE(replaceFile(target, "second"));
    EXPECT_EQ(readFile(target), "second");
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(entries(), 1u); // no temporary file left
}

TEST_F(ReplaceFileTest, FailureLeavesNothingBehind) {
    std::string error;
    EXPECT_FALSE(replaceFile(m_dir / "missing" / "out.html", "x", &error));
    EXPECT_NE(error.find("missing/out.html"), std::string::npos) << error;
    fs::create_directory(m_dir / "adir");
    EXPECT_FALSE(replaceFile(m_dir / "adir", "x", &error)); // a directory cannot be replaced
    EXPECT_TRUE(fs::is_directory(m_dir / "adir"));
    EXPECT_EQ(entries(), 1u);
}

} // namespace
} // namespace qof::files
