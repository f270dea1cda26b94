// Exports reports of 100 and 1,000 pages (50 texts a page), and of 1,000 pages of a ruled and
// striped table with a drawing, to HTML and to a workbook as `qof export` does, each in a child
// process of its own, and prints the wall time, the output's size and the child's peak resident
// memory. Goals: the 1,000-page HTML export under 2 seconds, and peak memory that grows with the
// number of pages by no more than a few times the document (which the export object holds as its
// body, hands back as one string and is written out once).
#include "engine/reportwriter/ReportFileWriter.h"
#include "platform/printing/EmptyPrinterList.h"
#include "qofview/reportexport/ReportExport.h"
#include "qofview/reportfile/qvxFile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qof;
namespace fs = std::filesystem;

constexpr int kTextsPerPage = 50;

fs::path writeReport(const fs::path& folder, int pages) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial", "Times New Roman"});
    for (int p = 0; p < pages; ++p) {
        auto& page = report.addPage();
        for (int t = 0; t < kTextsPerPage; ++t) {
            engine::TextRecordSpec text;
            text.left = (t % 5) * 2000;
            text.top = (t / 5) * 1400;
            text.fontIndex = static_cast<std::int16_t>(1 + t % 2);
            text.bold = t % 3 == 0 ? engine::kTrue : engine::kFalse;
            text.text = u"Linha " + std::u16string(1, char16_t(u'A' + t % 26)) + u" da página";
            page.items.push_back(text);
        }
    }
    const fs::path path = folder / ("report-" + std::to_string(pages) + ".qof");
    report.save(path.string());
    return path;
}

// Pages of a ruled table as reports have them: a frame round 20 rows of 5 cells, a rule
// under each row, a stripe behind every other row, and an oval and a slanted line for the
// page's drawing.
fs::path writeRuledReport(const fs::path& folder, int pages) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    constexpr int kRows = 20, kColumns = 5, kRow = 300, kColumn = 2000;
    for (int p = 0; p < pages; ++p) {
        auto& page = report.addPage();
        engine::ShapeRecordSpec frame;
        frame.width = kColumns * kColumn;
        frame.height = kRows * kRow;
        page.items.push_back(frame);
        for (int r = 0; r < kRows; ++r) {
            if (r % 2 == 1) {
                engine::ShapeRecordSpec stripe;
                stripe.top = r * kRow;
                stripe.width = kColumns * kColumn;
                stripe.height = kRow;
                stripe.fillStyle = 0;
                stripe.fillColor = stripe.foreColor = 0xF2E6DA;
                page.items.push_back(stripe);
            }
            for (int c = 0; c < kColumns; ++c) {
                engine::TextRecordSpec text;
                text.left = c * kColumn;
                text.top = r * kRow;
                text.width = kColumn;
                text.height = kRow;
                text.alignment = c == 0 ? 0 : 1;
                text.text = c == 0 ? u"Linha da página" : u"1.234,56";
                page.items.push_back(text);
            }
            if (r + 1 < kRows) {
                engine::LineRecordSpec rule;
                rule.y1 = rule.y2 = (r + 1) * kRow;
                rule.x2 = kColumns * kColumn - 15;
                page.items.push_back(rule);
            }
        }
        engine::ShapeRecordSpec oval;
        oval.top = kRows * kRow + 300;
        oval.width = 2000;
        oval.height = 800;
        oval.shape = 2;
        page.items.push_back(oval);
        engine::LineRecordSpec slanted;
        slanted.x1 = 3000;
        slanted.y1 = kRows * kRow + 300;
        slanted.x2 = 6000;
        slanted.y2 = kRows * kRow + 1100;
        page.items.push_back(slanted);
    }
    const fs::path path = folder / ("ruled-" + std::to_string(pages) + ".qof");
    report.save(path.string());
    return path;
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    std::uintmax_t documentBytes = 0;
};

// One export in a child process; its peak resident memory from wait4.
Run exportInChild(const fs::path& report, const fs::path& output) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        printing::EmptyPrinterList noPrinters;
        reportfile::qvxFile file(noPrinters);
        try {
            file.OpenFile(report.string());
            reportexport::ExportRequest request;
            request.reportFile = report;
            request.output = output;
            request.firstPage = file.StartPage();
            request.lastPage = file.EndPage();
            request.serverDir = QOF_SERVER_DIR;
            reportexport::exportReport(file, request);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "export failed: %s\n", e.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the export of %s failed\n", report.c_str());
        std::exit(1);
    }
    run.peakKiB = usage.ru_maxrss;
    run.documentBytes = fs::file_size(output);
    return run;
}

} // namespace

int main() {
    // An empty registry: the server comes from beside qof, as for a user without registration.
    const fs::path folder =
        fs::temp_directory_path() / ("reportexport_bench_" + std::to_string(getpid()));
    fs::create_directories(folder);
    setenv("QOF_AUTOMATION_REGISTRY", (folder / "registry.json").c_str(), 1);
    const int sizes[] = {100, 1000};
    Run runs[2];
    for (const char* output : {"out.html", "out.xlsx"}) {
        for (int i = 0; i < 2; ++i) {
            const fs::path report = writeReport(folder, sizes[i]);
            Run best;
            for (int attempt = 0; attempt < 3; ++attempt) {
                const Run run = exportInChild(report, folder / output);
                if (attempt == 0 || run.seconds < best.seconds) {
                    best = run;
                }
            }
            if (output == std::string_view("out.html")) {
                runs[i] = best;
            }
            std::printf("%s: %5d pages, %d texts: %.3f s (best of 3), output %.1f MB, peak "
                        "memory %.1f MB\n",
                        output, sizes[i], sizes[i] * kTextsPerPage, best.seconds,
                        best.documentBytes / 1e6, best.peakKiB / 1024.0);
        }
    }
    for (const char* output : {"out.html", "out.xlsx"}) {
        const fs::path report = writeRuledReport(folder, 1000);
        Run best;
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Run run = exportInChild(report, folder / output);
            if (attempt == 0 || run.seconds < best.seconds) {
                best = run;
            }
        }
        std::printf("%s: 1000 ruled pages with drawings: %.3f s (best of 3), output %.1f MB, peak "
                    "memory %.1f MB\n",
                    output, best.seconds, best.documentBytes / 1e6, best.peakKiB / 1024.0);
    }
    const double growthMB = (runs[1].peakKiB - runs[0].peakKiB) / 1024.0;
    const double documentGrowthMB =
        (double(runs[1].documentBytes) - double(runs[0].documentBytes)) / 1e6;
    std::printf(
        "HTML peak memory grew by %.1f MB for %.1f MB more document (%.2f times); goal: 1,000 "
        "pages under 2 s: %s\n",
        growthMB, documentGrowthMB, growthMB / documentGrowthMB,
        runs[1].seconds < 2 ? "met" : "missed");
    fs::remove_all(folder);
    return 0;
}
