#include "platform/files/WorkFolder.h"

#include "testsupport/ScratchDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qof::files {
namespace {

namespace fs = std::filesystem;

using testsupport::ScratchDirTest;

class WorkFolderTest : public ScratchDirTest {
protected:
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(m_dir)) {
            found.push_back(entry.path().filename().string());
        }
        std::sort(found.begin(), found.end());
        return found;
    }
};

TEST_F(WorkFolderTest, IsHiddenBesideItsTargetAndGoesWithTheObject) {
    const fs::path target = m_dir / "out.xlsx";
    fs::path made;
    {
        const WorkFolder folder(target);
        made = folder.path();
        EXPECT_EQ(made.parent_path(), m_dir);
        EXPECT_EQ(made.filename().string().rfind(".out.xlsx.", 0), 0u);
        EXPECT_EQ(made.filename().string().size(), std::string(".out.xlsx.XXXXXX").size());
        EXPECT_TRUE(fs::is_directory(made));
        std::ofstream(folder.fileLike(target)) << "saved";
        EXPECT_EQ(folder.fileLike(target), made / "out.xlsx");
    }
    EXPECT_FALSE(fs::exists(made));
    EXPECT_TRUE(names().empty());
}

TEST_F(WorkFolderTest, MovedIntoPlaceItStays) {
    const fs::path target = m_dir / "out_files";
    {
        WorkFolder folder(target);
        std::ofstream(folder.path() / "img1.png") << "png";
        folder.moveTo(target);
    }
    EXPECT_EQ(names(), std::vector<std::string>{"out_files"});
    EXPECT_TRUE(fs::exists(target / "img1.png"));
}

TEST_F(WorkFolderTest, FoldersOfKilledRunsGoAndThoseOfLiveRunsStay) {
    const fs::path target = m_dir / "out_files";
    // A run killed while it worked: its folder is left, unlocked.
    const pid_t killed = ::fork();
    if (killed == 0) {
        const WorkFolder folder(target);
        std::ofstream(folder.path() / "img1.png") << "png";
        ::_exit(0); // no destructors: as kill -9 leaves it
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    // Look-alikes that are not a run's folder stay.
    fs::create_directory(m_dir / ".out_files.toolong1");
    fs::create_directory(m_dir / ".out_files.ab-cde");
    ASSERT_EQ(names().size(), 3u);

    const WorkFolder live(target);
    std::vector<std::string> expected{".out_files.ab-cde", ".out_files.toolong1",
                                      live.path().filename().string()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(names(), expected);
    // A second run while the first lives keeps the first one's folder.
    {
        const WorkFolder second(target);
        EXPECT_TRUE(fs::exists(live.path()));
    }
    EXPECT_TRUE(fs::exists(live.path()));
}

TEST_F(WorkFolderTest, LongTargetNamesGetAFolderToo) {
    const fs::path target = m_dir / std::string(255, 'n');
    const WorkFolder folder(target);
    EXPECT_TRUE(fs::is_directory(folder.path()));
    EXPECT_LE(folder.path().filename().string().size(), 255u);
    removeStaleWorkFolders(target); // its own folder is locked
    EXPECT_TRUE(fs::is_directory(folder.path()));
}

} // namespace
} // namespace qof::files
