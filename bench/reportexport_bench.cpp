// Runs `qof export` as a whole process over reports of 100, 1,000 and 10,000 pages (50 texts a
// page) to HTML, of 100 and 1,000 pages to a workbook, and of 1,000 pages of a ruled and striped
// table with a drawing to both, and prints the wall time (best of 3), the output's size and the
// process's peak resident memory beside it. Goals: the 1,000-page HTML export under 2 seconds,
// and the 10,000-page one at a peak of at most 1.5 times its document.
//   reportexport_bench [--qof PATH] [--keep DIR]
// --qof runs another build's qof (with its servers beside it), --keep leaves the reports and the
// documents in DIR.
#include "engine/reportwriter/ReportFileWriter.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qof;
namespace fs = std::filesystem;

constexpr int kTextsPerPage = 50;

fs::path writeReport(const fs::path& folder, int pages) {
    const fs::path path = folder / ("report-" + std::to_string(pages) + ".qof");
    if (fs::exists(path)) {
        return path;
    }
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
    report.save(path.string());
    return path;
}

// Pages of a ruled table as reports have them: a frame round 20 rows of 5 cells, a rule
// under each row, a stripe behind every other row, and an oval and a slanted line for the
// page's drawing.
fs::path writeRuledReport(const fs::path& folder, int pages) {
    const fs::path path = folder / ("ruled-" + std::to_string(pages) + ".qof");
    if (fs::exists(path)) {
        return path;
    }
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
    report.save(path.string());
    return path;
}

// Writes the report in a child process: the peak a process reports counts what its parent held
// when it was forked, so the parent never holds a whole report.
fs::path writtenApart(fs::path (*write)(const fs::path&, int), const fs::path& folder, int pages) {
    const pid_t child = fork();
    if (child == 0) {
        write(folder, pages);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "the report of %d pages was not written\n", pages);
        std::exit(1);
    }
    return write(folder, pages); // there now: only its name
}

struct Run {
    double seconds = 0;
    long peakKiB = 0;
    std::uintmax_t documentBytes = 0;
};

// One `qof export` process; its peak resident memory from wait4.
Run exportProcess(const std::string& qof, const fs::path& report, const fs::path& output) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // Without its progress lines; a failure shows as the status.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, STDERR_FILENO);
        }
        execl(qof.c_str(), qof.c_str(), "export", report.c_str(), "-o", output.c_str(),
              static_cast<char*>(nullptr));
        std::perror(qof.c_str());
        _exit(127);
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

Run bestOf3(const std::string& qof, const fs::path& report, const fs::path& output) {
    Run best;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const Run run = exportProcess(qof, report, output);
        if (attempt == 0 || run.seconds < best.seconds) {
            best = run;
        }
    }
    return best;
}

} // namespace

int main(int argc, char** argv) {
    std::string qof = std::string(QOF_SERVER_DIR) + "/qof";
    fs::path keep;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--qof") {
            qof = argv[i + 1];
        } else if (std::string(argv[i]) == "--keep") {
            keep = argv[i + 1];
        }
    }
    // An empty registry: the server comes from beside qof, as for a user without registration.
    const fs::path folder = keep.empty() ? fs::temp_directory_path() /
                                               ("reportexport_bench_" + std::to_string(getpid()))
                                         : keep;
    fs::create_directories(folder);
    setenv("QOF_AUTOMATION_REGISTRY", (folder / "registry.json").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    struct Export {
        const char* extension;
        int pages;
        bool ruled;
    };
    const Export exports[] = {{"html", 100, false}, {"html", 1000, false}, {"html", 10000, false},
                              {"xlsx", 100, false}, {"xlsx", 1000, false}, {"html", 1000, true},
                              {"xlsx", 1000, true}};
    Run html1000;
    Run html10000;
    for (const Export& e : exports) {
        const fs::path report =
            writtenApart(e.ruled ? writeRuledReport : writeReport, folder, e.pages);
        const fs::path output = folder / (report.stem().string() + "." + e.extension);
        const Run run = bestOf3(qof, report, output);
        const double documentMiB = run.documentBytes / 1048576.0;
        const double peakMiB = run.peakKiB / 1024.0;
        std::printf("%s: %5d %s: %.3f s (best of 3), output %.1f MiB, peak memory %.1f MiB "
                    "(%.2f times the output)\n",
                    e.extension, e.pages,
                    e.ruled ? "ruled pages with drawings" : "pages of 50 texts", run.seconds,
                    documentMiB, peakMiB, peakMiB / documentMiB);
        const bool texts = !e.ruled && std::string(e.extension) == "html";
        if (texts && e.pages == 1000) {
            html1000 = run;
        } else if (texts && e.pages == 10000) {
            html10000 = run;
        }
    }
    const double ratio = double(html10000.peakKiB) * 1024 / double(html10000.documentBytes);
    std::printf("goals: 1,000 pages under 2 s: %s; 10,000 pages at most 1.5 times the document: "
                "%.2f, %s\n",
                html1000.seconds < 2 ? "met" : "missed", ratio, ratio <= 1.5 ? "met" : "missed");
    if (keep.empty()) {
        fs::remove_all(folder);
    }
    return 0;
}
