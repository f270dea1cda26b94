// Finding a word that only the last page holds, in a report of 10,000 pages of 40 text records
// (a ruled table of names, places and amounts): `qof search` as a whole process, and the search
// the viewer's find bar runs (in process, the report already open), against `pdftotext` piped
// into `grep` on the PDF that `qof pdf` writes of the same report. Goal: at most half the time
// of pdftotext | grep. Each figure is the median of three runs.
#include "engine/reportwriter/ReportFileWriter.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/reportfile/TextSearch.h"
#include "qofview/reportfile/qvxFile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qof;

constexpr int kPages = 10000;
constexpr int kRows = 20;
const char16_t* const kNames[] = {u"Águas Mornas", u"Balneário Camboriú", u"Içara",
                                  u"São José",     u"Florianópolis",      u"Criciúma"};

std::string writeReport(const std::filesystem::path& folder) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    for (int p = 1; p <= kPages; ++p) {
        engine::PageSpec& page = report.addPage();
        for (int r = 0; r < kRows; ++r) {
            engine::TextRecordSpec name;
            name.left = 1440;
            name.top = 1440 + r * 300;
            name.width = 4000;
            name.text = kNames[(p + r) % 6];
            engine::TextRecordSpec amount = name;
            amount.left = 6000;
            amount.width = 1800;
            amount.alignment = 1;
            const std::string digits = std::to_string((p * 37 + r * 101) % 100000) + ",00";
            amount.text.assign(digits.begin(), digits.end());
            page.items.emplace_back(name);
            page.items.emplace_back(amount);
            engine::LineRecordSpec rule;
            rule.x1 = 1440;
            rule.x2 = 7800;
            rule.y1 = rule.y2 = name.top + 290;
            page.items.emplace_back(rule);
        }
        if (p == kPages) {
            engine::TextRecordSpec last;
            last.left = 1440;
            last.top = 9000;
            last.width = 6000;
            last.text = u"Encerramento do exercício";
            page.items.emplace_back(last);
        }
    }
    const auto path = (folder / "find.qof").string();
    report.save(path);
    return path;
}

double medianMilliseconds(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    return times[1];
}

// Runs a shell command line and returns what it printed.
std::string shell(const std::string& command) {
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        std::perror("popen");
        std::exit(1);
    }
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, n);
    }
    if (::pclose(pipe) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
    return output;
}

} // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() / "qof_find_bench";
    std::filesystem::create_directories(folder);
    const std::string report = writeReport(folder);
    const std::string pdf = (folder / "find.pdf").string();
    shell(std::string(QOF_CLI) + " pdf '" + report + "' -o '" + pdf + "'");

    std::string found;
    const double qof = medianMilliseconds(
        [&] { found = shell(std::string(QOF_CLI) + " search '" + report + "' encerramento"); });
    std::string peer;
    const double pdftotext = medianMilliseconds(
        [&] { peer = shell("pdftotext '" + pdf + "' - | grep -i encerramento"); });

    printing::MemoryPrinters printers;
    reportfile::qvxFile file(printers);
    file.OpenFile(report);
    std::size_t viewerMatches = 0;
    const double viewer = medianMilliseconds([&] {
        viewerMatches = reportfile::findMatches(file, reportfile::TextMatcher(u"ENCERRAMENTO"),
                                                file.StartPage(), file.EndPage())
                            .size();
    });

    std::printf("find a word on the last of %d pages (%d texts a page)\n", kPages, 2 * kRows);
    std::printf("  qof search:            %8.1f ms  -> %s", qof, found.c_str());
    std::printf("  viewer find (in proc): %8.1f ms  -> %zu match\n", viewer, viewerMatches);
    std::printf("  pdftotext | grep:      %8.1f ms  -> %s", pdftotext, peer.c_str());
    std::printf("  ratio qof search / pdftotext | grep: %.2f (goal <= 0.5)\n", qof / pdftotext);
    std::printf("  ratio viewer find / pdftotext | grep: %.2f\n", viewer / pdftotext);
    std::filesystem::remove_all(folder);
    return found.rfind(std::to_string(kPages) + ": ", 0) == 0 && viewerMatches == 1 ? 0 : 1;
}
