// Finding qofview and qof: the override folder, beside the program, the build tree it runs in,
// the installation it belongs to; files that cannot be run do not count, and nothing elsewhere.
#include "engine/report/ToolLocator.h"

#include "testsupport/ScratchDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace qof::report {
namespace {

namespace fs = std::filesystem;

class ToolLocatorTest : public testsupport::ScratchDirTest {
protected:
    fs::path program(const fs::path& relative, bool executable = true) {
        const fs::path path = m_dir / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n";
        fs::permissions(path, executable ? fs::perms::owner_all
                                         : fs::perms::owner_read | fs::perms::owner_write);
        return path;
    }
};

TEST_F(ToolLocatorTest, SearchOrder) {
    // A build tree: build/qofview/app/qofview, build/qofview/cli/qof, the program in
    // build/Exemplos/Etiquetas.
    const fs::path builtViewer = program("build/qofview/app/qofview");
    const fs::path builtCli = program("build/qofview/cli/qof");
    fs::create_directories(m_dir / "build/Exemplos/Etiquetas");

    ToolSearch search;
    search.programDir = m_dir / "build/Exemplos/Etiquetas";
    search.buildDir = m_dir / "build";
    search.binDir = "bin";
    search.installDirs = {"bin", "lib/quorvane", "lib/quorvane/Exemplos/Etiquetas"};
    EXPECT_EQ(findTool(Tool::Viewer, search), builtViewer);
    EXPECT_EQ(findTool(Tool::Cli, search), builtCli);

    // Side by side with the program wins.
    const fs::path besideViewer = program("build/Exemplos/Etiquetas/qofview");
    EXPECT_EQ(findTool(Tool::Viewer, search), besideViewer);

    // An installation, wherever it was moved: the prefix is the program's folder less the
    // folder it is installed in. A file that cannot be run is no program.
    const fs::path installedViewer = program("moved/bin/qofview");
    program("moved/bin/qof", false);
    search.programDir = m_dir / "moved/lib/quorvane/Exemplos/Etiquetas";
    EXPECT_EQ(findTool(Tool::Viewer, search), installedViewer);
    EXPECT_EQ(findTool(Tool::Cli, search), std::nullopt);
    search.programDir = m_dir / "moved/lib/quorvane";
    EXPECT_EQ(findTool(Tool::Viewer, search), installedViewer);

    // An override folder is the only place looked at.
    const fs::path overridden = program("stand-ins/qof");
    search.overrideDir = m_dir / "stand-ins";
    search.programDir = m_dir / "build/Exemplos/Etiquetas";
    EXPECT_EQ(findTool(Tool::Cli, search), overridden);
    EXPECT_EQ(findTool(Tool::Viewer, search), std::nullopt);
}

// Tools planted where the layout puts none: in folders above the program, above its build tree,
// in a build tree the program does not run from, in the current folder. None is found, and
// preview and printing, which run what is found, run none of them.
TEST_F(ToolLocatorTest, ToolsPlantedElsewhereAreNotFound) {
    for (const char* planted : {"bin/qofview", "bin/qof", "qofview/app/qofview", "qofview/cli/qof",
                                "a/bin/qofview", "a/qofview/app/qofview", "qofview", "qof",
                                "other-build/qofview/app/qofview", "a/b/c/qofview"}) {
        program(planted);
    }
    fs::create_directories(m_dir / "a/b/c/d");
    fs::create_directories(m_dir / "a/build/Exemplos/Etiquetas");
    ToolSearch search;
    search.binDir = "bin";
    search.installDirs = {"bin", "lib/quorvane", "lib/quorvane/Exemplos/Etiquetas"};
    search.buildDir = m_dir / "other-build";
    for (const fs::path& folder : {m_dir / "a/b/c/d", m_dir / "a/build/Exemplos/Etiquetas"}) {
        search.programDir = folder;
        EXPECT_EQ(findTool(Tool::Viewer, search), std::nullopt) << folder;
        EXPECT_EQ(findTool(Tool::Cli, search), std::nullopt) << folder;
    }
    // The installed layout one folder short of a match: "Etiquetas" alone is no prefix.
    search.programDir = m_dir / "a/Etiquetas";
    fs::create_directories(search.programDir);
    EXPECT_EQ(findTool(Tool::Viewer, search), std::nullopt);

    // A relative program folder (the current folder's) is never searched.
    const fs::path here = fs::current_path();
    fs::current_path(m_dir);
    search.programDir = ".";
    search.buildDir = ".";
    EXPECT_EQ(findTool(Tool::Viewer, search), std::nullopt);
    fs::current_path(here);
}

// This test program runs in the build tree, two folders below its top: a qof planted in the
// folder above it (where a search up the parent folders met it before the build tree's own) is
// not what the engine would run.
TEST_F(ToolLocatorTest, TheRunningProgramFindsItsBuildTreesToolNotOnePlantedAboveIt) {
    const fs::path above = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path planted = above / "bin/qof";
    ASSERT_FALSE(fs::exists(planted));
    fs::create_directories(planted.parent_path());
    std::ofstream(planted) << "#!/bin/sh\n";
    fs::permissions(planted, fs::perms::owner_all);
    const auto found = findTool(Tool::Cli);
    fs::remove_all(planted.parent_path());
    ASSERT_TRUE(found);
    EXPECT_TRUE(fs::equivalent(*found, QOF_CLI)) << *found;
}

TEST_F(ToolLocatorTest, EnvironmentOverride) {
    const fs::path overridden = program("tools/qofview");
    setenv(kToolsDirVariable, (m_dir / "tools").c_str(), 1);
    EXPECT_EQ(findTool(Tool::Viewer), overridden);
    EXPECT_EQ(findTool(Tool::Cli), std::nullopt);
    unsetenv(kToolsDirVariable);
}

} // namespace
} // namespace qof::report
