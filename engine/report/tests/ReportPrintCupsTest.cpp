// A label run printed on the private CUPS scheduler through the real `qof print`: one job on
// the default queue (Capture) with the run's name, copies and one page per sheet.
#include "engine/report/tests/ReportFixture.h"
#include "testsupport/PdfPages.h"
#include "testsupport/PrivateCupsd.h"
#include "testsupport/RunProgram.h"

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

namespace qof::report::testing {
namespace {

namespace fs = std::filesystem;
using testsupport::cupsdFolder;
using testsupport::readFile;
using testsupport::runProgram;
using testsupport::shell;

// The highest job number captured so far; 0 when none.
int lastCapturedJob() {
    int last = 0;
    const std::regex name("job-([0-9]+)\\.meta");
    for (const auto& entry : fs::directory_iterator(cupsdFolder() / "capture")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) {
            last = std::max(last, std::stoi(m[1]));
        }
    }
    return last;
}

class ReportPrintCupsTest : public ReportTest {
protected:
    void SetUp() override {
        if (cupsdFolder().empty()) {
            GTEST_SKIP() << "no private CUPS scheduler";
        }
        ReportTest::SetUp();
        shell("lpadmin -d Capture 2>/dev/null");
        unsetenv("QOF_TOOLS_DIR"); // the qof of this build tree
    }
};

TEST_F(ReportPrintCupsTest, LabelRunReachesTheDefaultQueueAsOneJobOfItsSheets) {
    const auto programs = makeProgramOutput();
    ASSERT_EQ(programs->currentPrinter(), "Capture");

    // Three columns of three rows a sheet: eleven labels fill one sheet and two of the next.
    openRows(11);
    setLabel(60, 90);
    report.setMargemSuperior(10);
    report.setMargemInferior(10);
    report.setColunas(3);
    report.setTotalRegistros(11);
    report.setTitulo("Etiquetas");
    report.setCopies(2);
    report.setImprimirSemVisualizar(true);
    report.setOutput(programs.get());
    const int before = lastCapturedJob();
    report.Executar();

    EXPECT_TRUE(events.errors.empty());
    EXPECT_EQ(events.starts, std::vector<bool>{true});
    ASSERT_TRUE(testsupport::waitForIdleQueues());
    const int job = lastCapturedJob();
    ASSERT_GT(job, before);
    const fs::path capture = cupsdFolder() / "capture";
    const std::string meta = readFile(capture / ("job-" + std::to_string(job) + ".meta"));
    EXPECT_NE(meta.find("title=Etiquetas"), std::string::npos) << meta;
    EXPECT_NE(meta.find("copies=2"), std::string::npos) << meta;
    EXPECT_NE(meta.find("media=iso_a4_210x297mm"), std::string::npos) << meta;
    const std::string data = (capture / ("job-" + std::to_string(job) + ".data")).string();
    const testsupport::PdfPages pages = testsupport::pdfPages(data);
    EXPECT_EQ(pages.count, 2) << pages.report;
    const std::string first = runProgram({"pdftotext", "-f", "1", "-l", "1", data, "-"}).out;
    const std::string second = runProgram({"pdftotext", "-f", "2", "-l", "2", data, "-"}).out;
    EXPECT_NE(first.find("Cidade 01"), std::string::npos) << first;
    EXPECT_NE(first.find("Cidade 09"), std::string::npos) << first;
    EXPECT_EQ(first.find("Cidade 10"), std::string::npos) << first;
    EXPECT_NE(second.find("Cidade 10"), std::string::npos) << second;
    EXPECT_NE(second.find("Cidade 11"), std::string::npos) << second;
    // The run's folder went with the run (qof's Qt leaves its runtime folder there too).
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        EXPECT_NE(entry.path().filename().string().rfind(".qof-report.", 0), 0u) << entry.path();
    }
}

// A hung print service (the scheduler stopped): a printer run says so after a short question,
// during which the caller's event loop keeps running, and nothing reaches `qof print`.
TEST_F(ReportPrintCupsTest, ASilentPrintServiceIsReportedWhileTheCallersEventsRun) {
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "qof_report_cups_integration";
        static char* argv[] = {name, nullptr};
        new QCoreApplication(argc, argv); // never destroyed, like a program's
    }
    const auto programs = makeProgramOutput();
    openRows(2);
    setLabel(60, 30);
    report.setImprimirSemVisualizar(true);
    report.setOutput(programs.get());
    const int before = lastCapturedJob();
    int ticks = 0;
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, [&ticks] { ++ticks; });
    ticking.start(100);
    {
        testsupport::FrozenScheduler frozen;
        ASSERT_TRUE(frozen.frozen());
        report.Executar();
    }
    EXPECT_EQ(events.errors, std::vector<std::int32_t>{errors::PrintServiceSilent});
    EXPECT_GT(ticks, 5) << "the caller's timer did not run during the question";
    EXPECT_TRUE(events.starts.empty());
    ASSERT_TRUE(testsupport::waitForIdleQueues());
    EXPECT_EQ(lastCapturedJob(), before);
}

} // namespace
} // namespace qof::report::testing
