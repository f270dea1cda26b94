// qorvexport PAGES.json -o OUT.html: runs the export object's calls that the JSON page
// description asks for and writes the document, in ISO-8859-1, through a temporary file.
// qorvexport PAGES.json -o OUT.xlsx (or any other extension): the same on the spreadsheet export
// object, one worksheet per page, saved by the spreadsheet host in the format of the extension.
#include "export/cli/AutomationHtmlExport.h"
#include "export/cli/HeapPrefault.h"
#include "export/cli/InputFile.h"
#include "export/cli/PageDescription.h"
#include "export/cli/WorkbookExport.h"
#include "platform/files/ExportFileName.h"
#include "platform/files/OutputFile.h"
#include "platform/files/StopSignals.h"

#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <optional>
#include <string>

namespace {

constexpr int kFailure = 2;

const char* const kUsage = "usage: qorvexport PAGES.json -o OUT.html\n"
                           "       qorvexport PAGES.json -o OUT.xlsx (or .ods, .xls, .csv, .pdf: "
                           "the formats the spreadsheet host saves)\n"
                           "PAGES.json is a file or a pipe of at most 256 MiB; - reads standard "
                           "input.\n";

int fail(const std::string& message) {
    std::fprintf(stderr, "qorvexport: %s\n", message.c_str());
    return kFailure;
}

// After a stop signal nothing is written: the shell's status for the signal.
int interrupted(const std::string& output) {
    std::fprintf(stderr, "qorvexport: interrupted; %s was not written\n", output.c_str());
    return qof::files::StopSignals::exitStatus();
}

} // namespace

int main(int argc, char** argv) {
    // Every large buffer (the parser's, the server's boxes and document, the HTML string) comes
    // from the heap and stays there once freed, so that the next one reuses pages already touched
    // instead of faulting in fresh ones, each cleared by the kernel first.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, -1);
    std::string input;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "-o" && i + 1 < argc && output.empty()) {
            output = argv[++i];
        } else if (input.empty() && !arg.empty() && (arg[0] != '-' || arg == "-")) {
            input = arg;
        } else {
            std::fputs(kUsage, stderr);
            return kFailure;
        }
    }
    if (input.empty() || output.empty()) {
        std::fputs(kUsage, stderr);
        return kFailure;
    }

    if (const std::string problem = qof::files::exportFileNameProblem(output); !problem.empty()) {
        return fail("cannot write " + output + ": " + problem);
    }

    qof::exportcli::growHeapInSteps(qof::exportcli::isHtmlOutput(output)
                                        ? qof::exportcli::kHtmlHeapStep
                                        : qof::exportcli::kWorkbookHeapStep);

    // The document's keys are parsed and the structure of the whole text is checked before any
    // object is made; the pages are parsed as they are run. The text stays until then.
    std::optional<qof::exportcli::InputText> text;
    std::optional<qof::exportcli::PageDocument> description;
    try {
        text.emplace(qof::exportcli::openInput(input));
        description = qof::exportcli::parsePageDescription(*text);
    } catch (const std::exception& e) {
        return fail(input + ": " + e.what());
    }

    // SIGINT, SIGTERM and SIGHUP stop the run with nothing written at OUT or left beside it.
    const qof::files::StopSignals stops(qof::files::StopSignals::AtEnd::Keep);
    // Without a registration, the libraries installed beside this program.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    if (!qof::exportcli::isHtmlOutput(output)) {
        bool written = false;
        try {
            written = qof::exportcli::exportWorkbook(*description, output, self.parent_path());
        } catch (const qof::exportcli::OutputFileError& e) {
            return fail(e.what());
        } catch (const std::exception& e) {
            // A save the host gave up on a stop signal.
            if (qof::files::StopSignals::received() != 0) {
                return interrupted(output);
            }
            return fail(input + ": " + e.what());
        }
        return written ? 0 : interrupted(output);
    }

    std::optional<qof::exportcli::AutomationHtmlExport> calls;
    try {
        calls.emplace((self.parent_path() / "QorvHTM.so").string());
        qof::exportcli::runPageDescription(*description, *calls);
        description.reset();
        text.reset();
    } catch (const std::exception& e) {
        return fail(input + ": " + e.what());
    }

    if (qof::files::StopSignals::received() != 0) {
        return interrupted(output);
    }
    // The document goes to OUT's temporary file piece by piece as the object streams it.
    std::string objectFailure;
    const auto produce = [&](const qof::files::ContentsWriter& write) {
        try {
            return calls->writeHtmlWindows1252(write);
        } catch (const std::exception& e) {
            objectFailure = input + ": " + e.what();
            return false;
        }
    };
    std::string error;
    if (!qof::files::writeOutputWith(output, produce, &error)) {
        if (qof::files::StopSignals::received() != 0) {
            return interrupted(output);
        }
        return fail(objectFailure.empty() ? error : objectFailure);
    }
    // Written: a stop signal that comes now changes nothing.
    return 0;
}
