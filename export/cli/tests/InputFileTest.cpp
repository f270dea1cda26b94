// A regular file is read straight into the text, in the size it has when opened: the limit holds
// there as it does for a pipe, and the text keeps the spare capacity the parser reads past its end.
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
        EXPECT_GE(read.capacity() - read.size(), kInputPadding) << size;
    }
    std::ofstream(m_dir / "in.json", std::ios::binary) << std::string(70001, 'a');
    try {
        readInput((m_dir / "in.json").string(), 70000);
        FAIL() << "no error";
    } catch (const InputError& e) {
        EXPECT_STREQ(e.what(), "larger than 70000 bytes");
    }
}

// A file is mapped only where the parser's padding falls inside its last page, and reads as zeros
// there; any other size is read into a copy with the padding to spare. The limit holds either way.
TEST_F(InputFile, AFileIsMappedWhereItsLastPageHoldsThePadding) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const struct {
        std::size_t size;
        bool mapped;
    } cases[] = {{0, false},
                 {1, true},
                 {page - kInputPadding, true},
                 {page - kInputPadding + 1, false},
                 {page, false},
                 {3 * page + 100, true}};
    for (const auto& c : cases) {
        std::string text(c.size, 'a');
        for (std::size_t i = 0; i < text.size(); i += 7) {
            text[i] = static_cast<char>('0' + i % 10);
        }
        std::ofstream(m_dir / "in.json", std::ios::binary) << text;
        const InputText read = openInput((m_dir / "in.json").string(), 4 * page);
        EXPECT_EQ(read.text(), text) << c.size;
        EXPECT_EQ(read.isMapped(), c.mapped) << c.size;
        ASSERT_TRUE(read.padded()) << c.size;
        if (read.isMapped()) {
            EXPECT_EQ(std::string_view(read.text().data() + c.size, kInputPadding),
                      std::string(kInputPadding, '\0'))
                << c.size;
        }
    }
    for (const std::size_t size : {4 * page + 1, 4 * page + kInputPadding + 1}) {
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
