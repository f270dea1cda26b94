// Finding qofview and qof: the override folder, beside the program, a build tree above it, the
// install folder; files that cannot be run do not count.
#include "engine/report/ToolLocator.h"

#include "platform/testsupport/ScratchDir.h"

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
    // build/Exemplos/Etiquetas; an installation in inst/bin.
    const fs::path builtViewer = program("build/qofview/app/qofview");
    const fs::path builtCli = program("build/qofview/cli/qof");
    fs::create_directories(m_dir / "build/Exemplos/Etiquetas");
    const fs::path installedViewer = program("inst/bin/qofview");
    program("inst/bin/qof", false);

    ToolSearch search;
    search.programDir = m_dir / "build/Exemplos/Etiquetas";
    search.installBinDir = m_dir / "inst/bin";
    EXPECT_EQ(findTool(Tool::Viewer, search), builtViewer);
    EXPECT_EQ(findTool(Tool::Cli, search), builtCli);

    // Side by side with the program wins.
    const fs::path besideViewer = program("build/Exemplos/Etiquetas/qofview");
    EXPECT_EQ(findTool(Tool::Viewer, search), besideViewer);

    // Outside any build tree: the installation; a file that cannot be run is no program.
    search.programDir = m_dir / "elsewhere";
    EXPECT_EQ(findTool(Tool::Viewer, search), installedViewer);
    EXPECT_EQ(findTool(Tool::Cli, search), std::nullopt);

    // A program installed below a prefix finds the prefix's bin folder, wherever it lies.
    const fs::path movedCli = program("moved/bin/qof");
    fs::create_directories(m_dir / "moved/lib/quorvane/Exemplos/Etiquetas");
    search.programDir = m_dir / "moved/lib/quorvane/Exemplos/Etiquetas";
    search.binDir = "bin";
    EXPECT_EQ(findTool(Tool::Cli, search), movedCli);
    EXPECT_EQ(findTool(Tool::Viewer, search), installedViewer);

    // An override folder is the only place looked at.
    const fs::path overridden = program("stand-ins/qof");
    search.overrideDir = m_dir / "stand-ins";
    search.programDir = m_dir / "build/Exemplos/Etiquetas";
    EXPECT_EQ(findTool(Tool::Cli, search), overridden);
    EXPECT_EQ(findTool(Tool::Viewer, search), std::nullopt);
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
