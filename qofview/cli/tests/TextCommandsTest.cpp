// `qof text` and `qof search`: page texts in reading order, matches blind to case and accents.
#include "engine/reportwriter/ReportFileWriter.h"
#include "qofview/cli/Command.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace qof::cli {
namespace {

using namespace engine;

class TextCommands : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qof-text-" + std::to_string(::getpid()));
    std::ostringstream out, err;
    std::string report;

    void SetUp() override {
        std::filesystem::create_directories(folder);
        ReportFileWriter writer;
        writer.setFonts({"Arial"});
        writer.header.startPage = 3;
        // Page 3: chain order is not reading order.
        writer.addPage().items = {textAt(6000, 1000, u"Total"), textAt(100, 1000, u"Vendas"),
                                  textAt(100, 400, u"Relatório\r\nde março")};
        writer.addPage();
        writer.addPage().items = {textAt(100, 100, u"RELATORIO FINAL"),
                                  textAt(100, 900, u"Mês: Março")};
        report = (folder / "r.qof").string();
        writer.save(report);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int run(const std::vector<std::string>& args) { return qofMain(args, out, err); }
};

TEST_F(TextCommands, TextPrintsEachPageInReadingOrderEndedByAFormFeed) {
    ASSERT_EQ(run({"text", report}), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "Relatório\nde março\nVendas\nTotal\n\f\fRELATORIO FINAL\nMês: Março\n\f");
    out.str("");
    ASSERT_EQ(run({"text", report, "--pages", "4-5"}), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "\fRELATORIO FINAL\nMês: Março\n\f");
}

TEST_F(TextCommands, SearchPrintsPageAndTextOfEachMatch) {
    ASSERT_EQ(run({"search", report, "relatório"}), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "3: Relatório de março\n5: RELATORIO FINAL\n");
    out.str("");
    // Several words are one phrase.
    ASSERT_EQ(run({"search", report, "DE", "MARCO"}), kExitOk) << err.str();
    EXPECT_EQ(out.str(), "3: Relatório de março\n");
    out.str("");
    ASSERT_EQ(run({"search", report, "nowhere"}), kExitOk);
    EXPECT_EQ(out.str(), "");
}

TEST_F(TextCommands, ErrorsOfTheReportAndOfTheArguments) {
    EXPECT_EQ(run({"text", report, "--pages", "1-3"}), kExitReportError);
    EXPECT_EQ(err.str(), "qof: error -2147220500: Página não encontrada\n");
    err.str("");
    EXPECT_EQ(run({"search", (folder / "missing.qof").string(), "x"}), kExitReportError);
    EXPECT_NE(err.str().find("qof: error 53: "), std::string::npos) << err.str();
    err.str("");
    EXPECT_EQ(run({"search", report}), kExitUsage);
    EXPECT_NE(err.str().find("qof: search: expects a report file and the words to look for"),
              std::string::npos)
        << err.str();
    err.str("");
    EXPECT_EQ(run({"search", report, " "}), kExitUsage);
    EXPECT_NE(err.str().find("qof: search: expects words to look for"), std::string::npos)
        << err.str();
}

} // namespace
} // namespace qof::cli
