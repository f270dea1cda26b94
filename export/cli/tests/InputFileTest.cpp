// A regular file is read straight into the text, in the size it has when opened: the limit holds
// there as it does for a pipe.
#include "export/cli/InputFile.h"

#include "testsupport/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace qof::exportcli {
namespace {

class InputFile : public testsupport::ScratchDirTest {};

TEST_F(InputFile, ARegularFileIsReadWholeUpToTheLimit) {
    for (const std::size_t size : {0, 1, 10, 70000}) {
        const std::string text(size, 'a');
        std::ofstream(m_dir / "in.json", std::ios::binary) << text;
        const std::string read = readInput((m_dir / "in.json").string(), 70000);
        EXPECT_EQ(read, text) << size;
    }
    std::ofstream(m_dir / "in.json", std::ios::binary) << std::string(70001, 'a');
    try {
        readInput((m_dir / "in.json").string(), 70000);
        FAIL() << "no error";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "larger than 70000 bytes");
    }
}

// A file with text is mapped, whatever its size; what is handed back of it reads the same again
// (from the file). The limit holds either way.
TEST_F(InputFile, AFileIsMappedAndReadsTheSameOnceHandedBack) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, page - 1, page, 3 * page + 100}) {
        std::string text(size, 'a');
        for (std::size_t i = 0; i < text.size(); i += 7) {
            text[i] = static_cast<char>('0' + i % 10);
        }
        std::ofstream(m_dir / "in.json", std::ios::binary) << text;
        const InputText read = openInput((m_dir / "in.json").string(), 4 * page);
        EXPECT_EQ(read.text(), text) << size;
        EXPECT_EQ(read.isMapped(), size > 0) << size;
        read.handBack(read.text().substr(size / 3));
        read.handBack(read.text());
        EXPECT_EQ(read.text(), text) << size;
    }
    for (const std::size_t size : {4 * page + 1, 5 * page}) {
        std::ofstream(m_dir / "in.json", std::ios::binary) << std::string(size, 'a');
        try {
            openInput((m_dir / "in.json").string(), 4 * page);
            ADD_FAILURE() << "no error for " << size;
        } catch (const InputError& e) {
            EXPECT_EQ(e.what(), "larger than " + std::to_string(4 * page) + " bytes");
        }
    }
}

} // namespace
} // namespace qof::exportcli
