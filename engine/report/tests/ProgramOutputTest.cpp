// The programs' output through stand-ins of qofview and qof: the argument vectors they get, the
// report file they see, their exit status, and missing programs.
#include "engine/report/tests/ReportFixture.h"
#include "engine/report/tests/StandInTools.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace qof::report::testing {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines(const fs::path& path) {
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

class ProgramOutputTest : public ReportTest {
protected:
    void TearDown() override {
        unsetenv(kToolsDirVariable);
        ReportTest::TearDown();
    }
    fs::path tools() const { return m_dir / "tools"; }
};

TEST_F(ProgramOutputTest, PreviewShowsTheReportFileInTheViewerAndRemovesItAfterwards) {
    writeStandIn(tools(), "qofview");
    openRows(3);
    setLabel(60, 30);
    report.setTitulo("Etiquetas");
    report.setVisualizar(true);
    report.setOutput(nullptr); // the programs
    report.Executar();

    EXPECT_TRUE(events.errors.empty());
    const auto args = lines(tools() / "qofview.args");
    ASSERT_EQ(args.size(), 1u);
    EXPECT_EQ(fs::path(args[0]).filename(), "Etiquetas.qof");
    EXPECT_FALSE(fs::exists(args[0]));
    const ReadBack shown = readReport((tools() / "qofview.qof").string());
    ASSERT_EQ(shown.texts.size(), 3u);
    EXPECT_EQ(shown.texts[2].text, "Cidade 03");
}

TEST_F(ProgramOutputTest, PrintPassesPrinterAndCopiesAsSeparateArguments) {
    writeStandIn(tools(), "qof");
    const fs::path report = m_dir / "a b;$(false) 'x'.qof";
    std::ofstream(report) << "QOF002";
    const auto programs = makeProgramOutput();
    EXPECT_EQ(programs->print(report.string(), "Fila de \"teste\"; ls", 3), 0);
    EXPECT_EQ(lines(tools() / "qof.args"),
              (std::vector<std::string>{"print", report.string(), "--printer",
                                        "Fila de \"teste\"; ls", "--copies", "3"}));
    EXPECT_EQ(programs->print(report.string(), "P", 0), 0);
    EXPECT_EQ(lines(tools() / "qof.args").back(), "1");
}

TEST_F(ProgramOutputTest, FailuresOfThePrograms) {
    const auto programs = makeProgramOutput();
    const std::string file = (m_dir / "r.qof").string();
    std::ofstream(file) << "QOF002";
    // No program in the tools folder.
    setenv(kToolsDirVariable, tools().c_str(), 1);
    EXPECT_EQ(programs->preview(file), errors::FileNotFound);
    EXPECT_EQ(programs->print(file, "P", 1), errors::FileNotFound);
    // qof print refusing the job, or ending by a signal.
    writeStandIn(tools(), "qof", "exit 2");
    EXPECT_EQ(programs->print(file, "P", 1), errors::PrinterFailure);
    writeStandIn(tools(), "qof", "kill -9 $$");
    EXPECT_EQ(programs->print(file, "P", 1), errors::PrinterFailure);
    // The viewer's own exit status is its business (it shows its own messages).
    writeStandIn(tools(), "qofview", "exit 1");
    EXPECT_EQ(programs->preview(file), 0);
}

} // namespace
} // namespace qof::report::testing
