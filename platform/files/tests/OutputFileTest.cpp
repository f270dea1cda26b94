#include "platform/files/OutputFile.h"

#include "platform/files/HiddenName.h"
#include "platform/files/ReplaceFile.h"
#include "testsupport/ScratchDir.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace qof::files {
namespace {

namespace fs = std::filesystem;

using testsupport::readFile;
using testsupport::ScratchDirTest;

class OutputFileTest : public ScratchDirTest {
protected:
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {}));
    }
    // What a reader of the FIFO `path` gets while `write` runs.
    static std::string readWhile(const fs::path& path, const std::function<bool()>& write) {
        std::string got;
        std::thread reader([&] { got = readFile(path); });
        EXPECT_TRUE(write());
        reader.join();
        return got;
    }
};

TEST_F(OutputFileTest, AFifoIsWrittenIntoAndStaysAFifo) {
    const fs::path fifo = m_dir / "out.pdf";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readWhile(fifo, [&] { return writeOutput(fifo, "contents"); }), "contents");
    EXPECT_TRUE(fs::is_fifo(fifo));

    // The same for a file another writer made, which goes.
    ASSERT_TRUE(replaceFile((m_dir / "made").string(), "made elsewhere"));
    EXPECT_EQ(readWhile(fifo, [&] { return moveOutput(m_dir / "made", fifo); }), "made elsewhere");
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(OutputFileTest, ADeviceIsWrittenIntoNeverReplaced) {
    // /dev/null itself, through a link as /dev/stdout is one: the node stays as it is.
    const fs::path link = m_dir / "stdout";
    fs::create_symlink("/dev/null", link);
    struct stat before {};
    ASSERT_EQ(::stat("/dev/null", &before), 0);
    EXPECT_TRUE(isWrittenInto(link));
    EXPECT_TRUE(writeOutput(link, "discarded"));
    ASSERT_TRUE(replaceFile((m_dir / "made").string(), "x"));
    EXPECT_TRUE(moveOutput(m_dir / "made", link));
    struct stat after {};
    ASSERT_EQ(::stat("/dev/null", &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(entries(), 1u);
}

TEST_F(OutputFileTest, ARegularFileIsReplacedAlsoThroughALink) {
    const fs::path real = m_dir / "real.html";
    ASSERT_TRUE(writeOutput(real, "old"));
    struct stat first {};
    ASSERT_EQ(::stat(real.c_str(), &first), 0);
    ASSERT_TRUE(writeOutput(real, "new"));
    struct stat second {};
    ASSERT_EQ(::stat(real.c_str(), &second), 0);
    EXPECT_NE(first.st_ino, second.st_ino); // a new file renamed into place
    EXPECT_FALSE(isWrittenInto(real));

    const fs::path link = m_dir / "link.html";
    fs::create_symlink(real, link);
    ASSERT_TRUE(writeOutput(link, "through the link"));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(real), "through the link");
    EXPECT_EQ(replacedPath(link.string()), fs::canonical(real).string());
    ASSERT_TRUE(replaceFile((real.string() + ".made"), "moved"));
    ASSERT_TRUE(moveOutput(real.string() + ".made", link));
    EXPECT_EQ(readFile(real), "moved");
    EXPECT_EQ(entries(), 2u);
}

TEST_F(OutputFileTest, AFolderIsRefused) {
    std::string error;
    EXPECT_FALSE(writeOutput(m_dir.string(), "x", &error));
    EXPECT_EQ(error, "cannot replace " + m_dir.string() + ": it is a folder");
}

TEST_F(OutputFileTest, NamesOfAnyAllowedLengthAreReplaced) {
    for (const std::size_t length : {247u, 250u, 255u}) {
        const fs::path out = m_dir / std::string(length, 'n');
        ASSERT_TRUE(writeOutput(out, "first")) << length;
        std::string error;
        EXPECT_TRUE(writeOutput(out, "second", &error)) << length << ": " << error;
        EXPECT_EQ(readFile(out), "second");
        fs::remove(out);
    }
    EXPECT_EQ(entries(), 0u);
}

TEST(HiddenName, FitsTheLongestNameAndCutsNoCharacter) {
    EXPECT_EQ(hiddenName("out.html", ".XXXXXX"), ".out.html.XXXXXX");
    EXPECT_EQ(hiddenName(std::string(255, 'a'), ".XXXXXX").size(), kMaxNameBytes);
    // "é" is two bytes: a cut inside it backs up to the character before.
    const std::string accents = std::string(246, 'a') + "\xC3\xA9\xC3\xA9\xC3\xA9";
    const std::string hidden = hiddenName(accents, ".XXXXXX");
    EXPECT_EQ(hidden, "." + std::string(246, 'a') + ".XXXXXX");
}

} // namespace
} // namespace qof::files
