#include "engine/reportwriter/ReportFileWriter.h"
#include "qofview/cli/Command.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace qof::cli {
namespace {

using namespace engine;

class QofTool : public ::testing::Test {
protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qof-cli-" + std::to_string(::getpid()));
    std::ostringstream out, err;

    void SetUp() override { std::filesystem::create_directories(folder); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int run(const std::vector<std::string>& args) { return qofMain(args, out, err); }
    std::string write(const std::string& name, const std::string& bytes) {
        const auto path = (folder / name).string();
        ReportFileWriter::saveBytes(path, bytes);
        return path;
    }
};

TEST_F(QofTool, InfoJsonHoldsHeaderNamesAndEveryRecordDispatched) {
    ReportFileWriter report;
    report.deviceName = "Sala \xE9";
    report.setFonts({"Arial", "Courier New"});
    report.header.startPage = 2;
    report.header.paperSize = 256;
    report.header.paperWidth = 12000.5;
    report.header.fullPaper = kTrue;
    TextRecordSpec hidden;
    hidden.visible = kFalse;
    report.addPage().items = {TextRecordSpec{}, hidden, LineRecordSpec{}, ShapeRecordSpec{},
                              ImageRecordSpec{}};
    report.addPage();

    ASSERT_EQ(run({"info", write("r.qof", report.bytes()), "--json"}), kExitOk) << err.str();
    EXPECT_EQ(out.str(), R"({"version":2,"start_page":2,"end_page":3,"paper_size":256,)"
                         R"("paper_width":12000.5,"paper_height":16838.0,"orientation":1,)"
                         R"("margins":{"left":720.0,"top":720.0,"right":720.0,"bottom":720.0},)"
                         R"("full_paper":true,"user_paper":false,"unicode_text":false,)"
                         R"("device_name":"Sala é","names":["","Arial","Courier New"],)"
                         R"("pages":[{"number":2,"records":{"T":2,"I":1,"L":1,"S":1}},)"
                         R"({"number":3,"records":{"T":0,"I":0,"L":0,"S":0}}]})"
                         "\n");
    EXPECT_EQ(err.str(), "");
}

TEST_F(QofTool, InfoJsonOfOnePageClosesItsListAfterIt) {
    ReportFileWriter report;
    report.header.startPage = 7;
    report.addPage().items = {LineRecordSpec{}};
    ASSERT_EQ(run({"info", write("r.qof", report.bytes()), "--json"}), kExitOk) << err.str();
    EXPECT_TRUE(out.str().ends_with(
        R"("names":[""],"pages":[{"number":7,"records":{"T":0,"I":0,"L":1,"S":0}}]})"
        "\n"))
        << out.str();
}

TEST_F(QofTool, InfoTextListsNamesAndPages) {
    ReportFileWriter report;
    report.setFonts({"Arial"});
    report.header.paperWidth = 12000.25;
    report.header.marginLeft = 1234567;
    report.addPage().items = {LineRecordSpec{}, LineRecordSpec{}};
    ASSERT_EQ(run({"info", write("r.qof", report.bytes())}), kExitOk);
    EXPECT_NE(out.str().find("12000.25 x 16838 twips"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("left 1234567, top 720"), std::string::npos);
    EXPECT_NE(out.str().find("  1: Arial\n"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("  page 1: T 0, I 0, L 2, S 0\n"), std::string::npos);
}

TEST_F(QofTool, InfoReportsTheErrorLineWithStatus2) {
    const struct {
        std::string path;
        std::string line;
    } cases[] = {
        {write("bad.qof", "not a report"),
         "qof: error -2147220503: Esse arquivo não é suportado\n"},
        {write("new.qof", "QOF003"),
         "qof: error -2147220502: Essa versão de arquivo não é suportada\n"},
        {(folder / "missing.qof").string(), "qof: error 53: File not found\n"},
    };
    for (const auto& c : cases) {
        err.str("");
        out.str("");
        for (const bool json : {false, true}) {
            std::vector<std::string> args{"info", c.path};
            if (json) {
                args.push_back("--json");
            }
            err.str("");
            EXPECT_EQ(run(args), kExitReportError);
            EXPECT_EQ(err.str(), c.line);
            EXPECT_EQ(out.str(), "");
        }
    }
}

TEST_F(QofTool, AnswersHelpVersionAndUsageErrors) {
    EXPECT_EQ(run({"--version"}), kExitOk);
    EXPECT_EQ(out.str(), std::string("qof ") + QOF_TEST_VERSION + "\n");
    out.str("");
    EXPECT_EQ(run({"--help"}), kExitOk);
    EXPECT_NE(out.str().find("qof info FILE [--json]"), std::string::npos);
    out.str("");
    EXPECT_EQ(run({"info", "--help"}), kExitOk);
    EXPECT_EQ(out.str().rfind("Usage: qof info FILE [--json]\n", 0), 0u);
}

// Every command reads its arguments through the one parser: the same wording, the same pointer
// to the command's help and the same exit status, for each kind of mistake.
TEST_F(QofTool, UsageErrorsAreWordedAlikeForEveryCommand) {
    struct Case {
        std::vector<std::string> args;
        std::string message; // the first line of standard error
    };
    const std::vector<Case> cases{
        {{}, "qof: missing command"},
        {{"frobnicate"}, "qof: unknown command 'frobnicate'"},
        {{"info"}, "qof: info: expects a report file"},
        {{"info", "a.qof", "b.qof"}, "qof: info: expects only a report file, not 'b.qof'"},
        {{"info", "a", "--xml"}, "qof: info: unknown option '--xml'"},
        {{"info", "a", "--json=yes"}, "qof: info: unexpected value after '--json'"},
        {{"render", "a"}, "qof: render: expects a report file and -o OUT.png"},
        {{"render", "a", "-o"}, "qof: render: missing value after '-o'"},
        {{"render", "a", "-o", "x.png", "--zoom", "0"},
         "qof: render: --zoom takes a number from 1 to 800"},
        {{"render", "a", "-o", "x.png", "--zoom", "50%"},
         "qof: render: --zoom takes a number from 1 to 800"},
        {{"render", "a", "-o", "x.png", "--size", "60001"},
         "qof: render: --size takes a number from 1 to 60000"},
        {{"render", "a", "-o", "x.png", "--page", "two"},
         "qof: render: --page takes a page number"},
        {{"render", "a", "-o", "x.png", "--size", "64", "--zoom", "50"},
         "qof: render: --zoom and --size exclude each other"},
        {{"pdf", "a", "-o", "x.pdf", "--pages", "3-2"}, "qof: pdf: --pages takes A-B with A <= B"},
        {{"print", "a", "--copies", "0"}, "qof: print: --copies takes a number from 1 to 32767"},
        {{"print", "a", "--pages=1-"}, "qof: print: --pages takes A-B with A <= B"},
        {{"export", "a", "-o", "x.html", "--layout", "grid"},
         "qof: export: --layout takes layer or table"},
    };
    for (const Case& c : cases) {
        err.str("");
        EXPECT_EQ(run(c.args), kExitUsage) << c.message;
        const bool known = !c.args.empty() && c.args.front() != "frobnicate";
        const std::string command = known ? "qof " + c.args.front() : "qof";
        EXPECT_EQ(err.str(), c.message + "\nTry '" + command + " --help' for more information.\n");
    }
    EXPECT_EQ(out.str(), "");
}

// A value that looks like an option is still the value of the option before it, and an
// option's value may follow '='; the last of two values counts.
// An output name the export cannot write is refused before the report is read or anything is
// built (the report named here does not even exist).
TEST_F(QofTool, ExportRefusesAnUnknownExtensionBeforeAnyWork) {
    const std::string out = (folder / "out.docx").string();
    EXPECT_EQ(run({"export", (folder / "none.qof").string(), "-o", out}), kExitReportError);
    EXPECT_EQ(err.str(), "qof: export: cannot write " + out +
                             ": the extension .docx is none of .html and .htm (HTML) or .xlsx, "
                             ".ods, .xls, .csv and .pdf (a workbook)\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              0);
}

TEST_F(QofTool, OptionValuesAreTakenAsGiven) {
    ReportFileWriter report;
    report.header.startPage = -1;
    report.addPage();
    report.addPage();
    const std::string path = (folder / "negative.qof").string();
    report.save(path);
    const std::string png = (folder / "-page.png").string();
    EXPECT_EQ(run({"render", path, "--page", "-1", "-o", "wrong.png", "-o=" + png}), kExitOk)
        << err.str();
    EXPECT_TRUE(std::filesystem::exists(png));
    EXPECT_EQ(run({"render", path, "-o", png, "--page", "1"}), kExitReportError);
}

} // namespace
} // namespace qof::cli
