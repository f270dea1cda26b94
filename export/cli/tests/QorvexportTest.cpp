#include "testsupport/OpenFiles.h"
#include "testsupport/RunProgram.h"
#include "testsupport/ScratchDir.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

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
    Result run(std::vector<std::string> arguments, const testsupport::ProgramOptions& input = {}) {
        // An empty registry of its own: the tool must find the server installed beside it, and
        // no registration on this machine can change what it loads.
        testsupport::ProgramOptions options = input;
        options.environment = {"QOF_AUTOMATION_REGISTRY=" + (m_dir / "registry.json").string()};
        arguments.insert(arguments.begin(), QORVEXPORT_PATH);
        const testsupport::ProgramResult r = testsupport::runProgram(std::move(arguments), options);
        return {r.status, r.err};
    }
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return m_dir / name;
    }
};

TEST_F(Qorvexport, WritesTheDocumentOfSeveralPages) {
    const fs::path out = m_dir / "out.html";
    const Result r = run({std::string(QOF_CLI_GOLDEN_DIR) + "/pages.json", "-o", out.string()});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(readFile(out), readFile(std::string(QOF_CLI_GOLDEN_DIR) + "/pages.html"));
}

// The document is ISO-8859-1: characters beyond the code page are references, font names in the
// style sheet CSS escapes.
TEST_F(Qorvexport, CharactersBeyondTheCodePageAreReferences) {
    const fs::path input = write("unicode.json", R"({"pages": [{"output": "table", "boxes": [
        {"width": 100, "height": 20, "text": "\u0141\u00f3d\u017a \u6771\u4eac \u20ac",
         "font": {"name": "\u660e\u671d", "size": 10}}]}]})");
    const fs::path out = m_dir / "unicode.html";
    const Result r = run({input.string(), "-o", out.string()});
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string html = readFile(out);
    EXPECT_NE(html.find(">&#321;&oacute;d&#378; &#26481;&#20140; \x80</td>"), std::string::npos)
        << html;
    EXPECT_NE(html.find("font-family: \\00660e\\00671d;"), std::string::npos) << html;
}

TEST_F(Qorvexport, ReadsStandardInputForADashAndStopsAPipeAtTheSizeLimit) {
    const fs::path out = m_dir / "out.html";
    const std::string golden = std::string(QOF_CLI_GOLDEN_DIR) + "/pages";
    testsupport::ProgramOptions fromFile;
    fromFile.inputFile = golden + ".json";
    Result r = run({"-", "-o", out.string()}, fromFile);
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(readFile(out), readFile(golden + ".html"));

    // An endless pipe: refused after 256 MiB with one line, not read until memory runs out.
    r = run({"-", "-o", out.string()}, testsupport::withInput(std::string(65536, '\0'), true));
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.errors, "qorvexport: -: larger than 268435456 bytes\n");
    EXPECT_EQ(readFile(out), readFile(golden + ".html"));
}

// A mapped file hands the pages it has read back to the system as the run goes; read again from
// the file where a later piece needs them, they give the document a pipe gives.
TEST_F(Qorvexport, ALargeFileGivesTheDocumentAPipeGives) {
    std::string pages = R"({"pages": [{"boxes": [)";
    for (int i = 0; i < 30000; ++i) {
        pages += (i ? ",\n" : "") + std::string(R"({"left": )") + std::to_string(i % 50 * 20) +
                 R"(, "top": )" + std::to_string(i / 50 * 20) +
                 R"(, "width": 20, "height": 20, "text": "\u00c9l\u00e9ment )" + std::to_string(i) +
                 R"(", "font": {"name": "Arial", "size": 8}})";
    }
    pages += R"(]}, {"output": "none", "tags_after": "<hr>"}], "title": "Grande"})";
    ASSERT_GT(pages.size(), std::size_t{3} << 20);
    const fs::path input = write("large.json", pages);
    const fs::path fromFile = m_dir / "file.html";
    const fs::path fromPipe = m_dir / "pipe.html";
    Result r = run({input.string(), "-o", fromFile.string()});
    ASSERT_EQ(r.status, 0) << r.errors;
    r = run({"-", "-o", fromPipe.string()}, testsupport::withInput(pages));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string html = readFile(fromFile);
    EXPECT_EQ(html, readFile(fromPipe));
    EXPECT_NE(html.find("<title>Grande</title>"), std::string::npos);
    EXPECT_NE(html.find("&Eacute;l&eacute;ment 29999<"), std::string::npos);
}

// The document is written to a file without a name and linked into place at the end: killed
// while it writes, qorvexport leaves neither a hidden temporary nor a part of OUT; stopped by
// SIGTERM, it also writes nothing and exits with the shell's status for the signal.
TEST_F(Qorvexport, KilledWhileWritingLeavesNothingBesideTheOutput) {
    std::string pages = R"({"pages": [{"output": "table", "boxes": [)";
    for (int i = 0; i < 1500; ++i) {
        pages += (i ? ",\n" : "") + std::string(R"({"left": )") + std::to_string(i * 10) +
                 R"(, "top": )" + std::to_string(i * 10) + R"(, "width": 10, "height": 10})";
    }
    pages += "]}]}";
    const fs::path input = write("diagonal.json", pages);
    const fs::path folder = m_dir / "out";
    fs::create_directories(folder);
    const std::string registry = "QOF_AUTOMATION_REGISTRY=" + (m_dir / "registry.json").string();
    for (const int signal : {SIGKILL, SIGTERM}) {
        const pid_t child = fork();
        if (child == 0) {
            testsupport::useDefaultSignals();
            putenv(const_cast<char*>(registry.c_str()));
            execl(QORVEXPORT_PATH, "qorvexport", input.c_str(), "-o", (folder / "out.html").c_str(),
                  nullptr);
            _exit(127);
        }
        ASSERT_GT(child, 0);
        const testsupport::KilledRun killed =
            testsupport::killOnceItHoldsFileIn(child, folder, signal);
        ASSERT_TRUE(killed.heldFile) << "qorvexport never opened its output";
        if (signal == SIGKILL) {
            EXPECT_TRUE(WIFSIGNALED(killed.status));
        } else {
            EXPECT_TRUE(WIFEXITED(killed.status) && WEXITSTATUS(killed.status) == 128 + signal)
                << killed.status;
        }
        EXPECT_TRUE(fs::is_empty(folder)) << signal;
    }
}

// HTML needs no registry when the server is installed beside the program: a damaged one does
// not stop it.
TEST_F(Qorvexport, ADamagedRegistryDoesNotStopTheServerBesideIt) {
    write("registry.json", "{\"format\": 1");
    const fs::path out = m_dir / "out.html";
    const Result r = run({std::string(QOF_CLI_GOLDEN_DIR) + "/pages.json", "-o", out.string()});
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    EXPECT_EQ(readFile(out), readFile(std::string(QOF_CLI_GOLDEN_DIR) + "/pages.html"));
}

TEST_F(Qorvexport, ErrorsExitWithTwoAndLeaveTheOutputAlone) {
    const fs::path out = write("out.html", "previous");
    const fs::path good = write("good.json", "{}");
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
        std::string inputFile = "";
    };
    const std::string o = out.string();
    const Case cases[] = {
        {{write("bad.json", "{\"pages\": [").string(), "-o", o},
         "qorvexport: " + (m_dir / "bad.json").string() + ": parse error at line 1, column 12"},
        {{write("key.json", R"({"pages": [{"boxes": [{"colour": 1}]}]})").string(), "-o", o},
         "qorvexport: " + (m_dir / "key.json").string() +
             ": pages[0].boxes[0].colour: unknown key\n"},
        {{(m_dir / "missing.json").string(), "-o", o},
         "qorvexport: " + (m_dir / "missing.json").string() + ": cannot read: No such file"},
        {{good.string(), "-o", (m_dir / "no" / "out.html").string()},
         "qorvexport: cannot create a temporary file beside " +
             (m_dir / "no" / "out.html").string()},
        {{good.string(), "-o", m_dir.string()}, "qorvexport: cannot replace " + m_dir.string()},
        {{m_dir.string(), "-o", o}, "qorvexport: " + m_dir.string() + ": is a directory\n"},
        {{"/dev/zero", "-o", o}, "qorvexport: /dev/zero: not a file or a pipe\n"},
        {{"-", "-o", o}, "qorvexport: -: standard input is not a file", "/dev/null"},
        {{good.string()}, "usage: qorvexport PAGES.json -o OUT.html\n"},
        {{good.string(), "extra", "-o", o}, "usage: qorvexport"},
    };
    for (const Case& c : cases) {
        testsupport::ProgramOptions options;
        options.inputFile = c.inputFile;
        const Result r = run(c.arguments, options);
        std::string shown;
        for (const std::string& argument : c.arguments) {
            shown += argument + ' ';
        }
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.errors.substr(0, c.message.size()), c.message) << shown;
        EXPECT_EQ(readFile(out), "previous") << shown;
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        files += entry.path().filename().string().front() == '.' ? 100 : 1;
    }
    EXPECT_EQ(files, 4u); // out, good, bad, key: no temporary file left
}

} // namespace
} // namespace qof::exportcli
