#include "engine/report/RunFolder.h"

#include "testsupport/ScratchDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qof::report {
namespace {

namespace fs = std::filesystem;

class RunFolderTest : public testsupport::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        ::setenv("TMPDIR", m_dir.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TMPDIR");
        ScratchDirTest::TearDown();
    }
    std::size_t entries() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), {}));
    }
};

// A label program killed with its preview open leaves its report folder; the next start
// removes it, and leaves the folder of a run still going.
TEST_F(RunFolderTest, FoldersOfKilledRunsGoAtTheNextStart) {
    const pid_t killed = ::fork();
    if (killed == 0) {
        const RunFolder folder;
        std::ofstream(folder.path() / RunFolder::reportFileName("Etiquetas")) << "QOF";
        ::_exit(folder.path().empty() ? 1 : 0); // no destructors: as kill -9 leaves it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(entries(), 1u);

    const RunFolder live;
    ASSERT_FALSE(live.path().empty());
    EXPECT_EQ(live.path().parent_path(), m_dir);
    EXPECT_EQ(entries(), 1u); // the killed run's folder went when this one was made
    fs::create_directory(m_dir / ".qof-report.AbC123"); // as an older run left it
    RunFolder::removeStale();
    EXPECT_EQ(entries(), 1u);
    EXPECT_TRUE(fs::is_directory(live.path()));
}

} // namespace
} // namespace qof::report
