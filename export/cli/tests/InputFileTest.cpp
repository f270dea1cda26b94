// A regular file is read straight into the text, in the size it has when opened: the limit holds
// there as it does for a pipe, and the text keeps the spare capacity the parser reads past its end.
#include "export/cli/InputFile.h"

#include "platform/testsupport/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>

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

} // namespace
} // namespace qof::exportcli
