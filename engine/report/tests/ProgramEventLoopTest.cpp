// While the viewer is open the caller's Qt event loop runs: its timers fire, and an Executar
// from one of them is refused while the first run waits for the viewer.
#include "engine/report/tests/ReportFixture.h"
#include "engine/report/tests/StandInTools.h"

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qof::report::testing {
namespace {

namespace fs = std::filesystem;

class ProgramEventLoopTest : public ReportTest {
protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "qof_report_loop_tests";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv); // never destroyed, like a program's
        }
    }
    void TearDown() override {
        unsetenv(kToolsDirVariable);
        ReportTest::TearDown();
    }
    // A two-record preview run whose stand-in viewer stays open until the file go exists (at
    // most about ten seconds), then runs `then`; tools/result is for it to write.
    void previewWaitingForGo(const std::string& then) {
        writeStandIn(tools, "qofview",
                     "i=0; while [ ! -e '" + go.string() +
                         "' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n" + then);
        openRows(2);
        setLabel(60, 30);
        report.setVisualizar(true);
        report.setOutput(nullptr);
    }

    fs::path tools;
    fs::path go;
    fs::path result;

    void SetUp() override {
        ReportTest::SetUp();
        tools = m_dir / "tools";
        go = m_dir / "go";
        result = tools / "result";
    }
};

TEST_F(ProgramEventLoopTest, CallerEventsRunWhileTheViewerIsOpen) {
    // The caller's timer makes the file `go`; the viewer says whether it saw it.
    previewWaitingForGo("[ -e '" + go.string() + "' ] && echo seen > '" + result.string() + "'");
    bool fired = false;
    QTimer::singleShot(0, [&] {
        fired = true;
        EXPECT_TRUE(report.isRunning());
        report.Executar(); // refused: the first run waits for its viewer
        std::ofstream(go) << "go";
    });
    report.Executar();

    EXPECT_TRUE(fired);
    std::ifstream said(result);
    std::string seen;
    said >> seen;
    EXPECT_EQ(seen, "seen");
    EXPECT_EQ(events.errors, std::vector<std::int32_t>{errors::ReportRunning});
    EXPECT_FALSE(report.isRunning());
}

TEST_F(ProgramEventLoopTest, QuittingTheApplicationWaitsForTheViewer) {
    // The viewer can only end after the application was told to quit, which makes `go`.
    previewWaitingForGo("sleep 0.2; echo ended > '" + result.string() + "'");
    bool returned = false;
    bool endedFirst = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            QCoreApplication::quit();
            std::ofstream(go) << "go";
        });
        report.Executar();
        returned = true;
        endedFirst = fs::exists(result);
    });
    QCoreApplication::exec();

    EXPECT_TRUE(returned);
    EXPECT_TRUE(endedFirst) << "Executar returned before the viewer ended";
    EXPECT_FALSE(report.isRunning());
}

} // namespace
} // namespace qof::report::testing
