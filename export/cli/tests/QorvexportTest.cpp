#include "platform/testsupport/ScratchDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>

namespace qof::exportcli {
namespace {

namespace fs = std::filesystem;
using testsupport::readFile;

struct Result {
    int status;
    std::string errors;
};

class Qorvexport : public testsupport::ScratchDirTest {
protected:
    Result run(const std::string& arguments) {
        const fs::path errors = m_dir / "stderr.txt";
        // An empty registry of its own: the tool must find the server installed beside it, and
        // no registration on this machine can change what it loads.
        const std::string command =
            "QOF_AUTOMATION_REGISTRY=" + (m_dir / "registry.json").string() + ' ' +
            QORVEXPORT_PATH + ' ' + arguments + " 2>" + errors.string();
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(errors)};
    }
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return m_dir / name;
    }
};

TEST_F(Qorvexport, WritesTheDocumentOfSeveralPages) {
    const fs::path out = m_dir / "out.html";
    const Result r = run(std::string(QOF_CLI_GOLDEN_DIR) + "/pages.json -o " + out.string());
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(readFile(out), readFile(std::string(QOF_CLI_GOLDEN_DIR) + "/pages.html"));
}

TEST_F(Qorvexport, ReadsStandardInputForADashAndStopsAPipeAtTheSizeLimit) {
    const fs::path out = m_dir / "out.html";
    const std::string golden = std::string(QOF_CLI_GOLDEN_DIR) + "/pages";
    Result r = run("- -o " + out.string() + " <" + golden + ".json");
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(readFile(out), readFile(golden + ".html"));

    // An endless pipe: refused after 256 MiB with one line, not read until memory runs out.
    const std::string command =
        "cat /dev/zero | QOF_AUTOMATION_REGISTRY=" + (m_dir / "registry.json").string() + ' ' +
        QORVEXPORT_PATH + " - -o " + out.string() + " 2>" + (m_dir / "err").string();
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2) << raw;
    EXPECT_EQ(readFile(m_dir / "err"), "qorvexport: -: larger than 268435456 bytes\n");
    EXPECT_EQ(readFile(out), readFile(golden + ".html"));
}

TEST_F(Qorvexport, ErrorsExitWithTwoAndLeaveTheOutputAlone) {
    const fs::path out = write("out.html", "previous");
    const fs::path good = write("good.json", "{}");
    struct Case {
        std::string arguments;
        std::string message;
    };
    const Case cases[] = {
        {write("bad.json", "{\"pages\": [").string() + " -o " + out.string(),
         "qorvexport: " + (m_dir / "bad.json").string() + ": parse error at line 1, column 12"},
        {write("key.json", R"({"pages": [{"boxes": [{"colour": 1}]}]})").string() + " -o " +
             out.string(),
         "qorvexport: " + (m_dir / "key.json").string() +
             ": pages[0].boxes[0].colour: unknown key\n"},
        {(m_dir / "missing.json").string() + " -o " + out.string(),
         "qorvexport: " + (m_dir / "missing.json").string() + ": cannot read: No such file"},
        {good.string() + " -o " + (m_dir / "no" / "out.html").string(),
         "qorvexport: cannot create a temporary file beside " +
             (m_dir / "no" / "out.html").string()},
        {good.string() + " -o " + m_dir.string(), "qorvexport: cannot replace " + m_dir.string()},
        {m_dir.string() + " -o " + out.string(),
         "qorvexport: " + m_dir.string() + ": is a directory\n"},
        {"/dev/zero -o " + out.string(), "qorvexport: /dev/zero: not a file or a pipe\n"},
        {"- -o " + out.string() + " </dev/null", "qorvexport: -: standard input is not a file"},
        {good.string(), "usage: qorvexport PAGES.json -o OUT.html\n"},
        {good.string() + " extra -o " + out.string(), "usage: qorvexport"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.arguments);
        EXPECT_EQ(r.status, 2) << c.arguments;
        EXPECT_EQ(r.errors.substr(0, c.message.size()), c.message) << c.arguments;
        EXPECT_EQ(readFile(out), "previous") << c.arguments;
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        files += entry.path().filename().string().front() == '.' ? 100 : 1;
    }
    EXPECT_EQ(files, 5u); // out, good, bad, key, stderr: no temporary file left
}

} // namespace
} // namespace qof::exportcli
