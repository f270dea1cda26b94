// Open time of a 100,000-page report against a 1-page one (each a whole process: start, open,
// exit), and the heap the open report file object holds per page beyond a constant.
// Goals: the large report within 1.5 times the small one's time; at most 8 bytes a page.
// And `qof info --json` on reports of 10,000 and 100,000 pages: time linear in the pages, peak
// memory that does not grow with them (the pages are written as they are walked).
#include "engine/reportwriter/ReportFileWriter.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/reportfile/qvxFile.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <malloc.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace qof;

constexpr int kLargePages = 100000;

std::string writeReport(const std::filesystem::path& folder, int pages) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    for (int i = 0; i < pages; ++i) {
        engine::TextRecordSpec text;
        text.text = u"Página " + std::u16string(1, static_cast<char16_t>(u'0' + i % 10));
        report.addPage().items = {text, engine::LineRecordSpec{}};
    }
    const auto path = (folder / ("report-" + std::to_string(pages) + ".qof")).string();
    report.save(path);
    return path;
}

// Wall time of one run of the opening process, in milliseconds.
double processMilliseconds(const std::string& report) {
    const char* argv[] = {QOF_OPEN_REPORT, report.c_str(), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "opening %s failed\n", report.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

struct InfoRun {
    double milliseconds;
    long peakKiB;
    std::uintmax_t outputBytes;
};

// A spawned child starts from this process's peak memory, which it keeps as its own peak
// through exec: the heap is handed back and the peak reset to what is in use now.
void lowerPeakMemory() {
    ::malloc_trim(0);
    if (FILE* refs = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", refs);
        std::fclose(refs);
    }
}

// `qof info --json REPORT` as a child process writing to `output`: wall time and peak memory.
InfoRun infoJson(const std::string& report, const std::string& output) {
    lowerPeakMemory();
    const char* argv[] = {QOF_CLI, "info", report.c_str(), "--json", nullptr};
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (::posix_spawn(&child, argv[0], &files, nullptr, const_cast<char**>(argv), environ) != 0) {
        std::perror("posix_spawn");
        std::exit(1);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&files);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "qof info %s failed\n", report.c_str());
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss,
            std::filesystem::file_size(output)};
}

std::size_t heapInUse() {
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

struct InProcess {
    double milliseconds;   // OpenFile alone
    std::size_t heldBytes; // heap that opening adds and keeps while the file is open
};

InProcess openInProcess(const std::string& report) {
    printing::MemoryPrinters printers;
    printers.add("Bench");
    reportfile::qvxFile file(printers);
    const std::size_t before = heapInUse();
    const auto start = std::chrono::steady_clock::now();
    file.OpenFile(report);
    const auto end = std::chrono::steady_clock::now();
    return {std::chrono::duration<double, std::milli>(end - start).count(), heapInUse() - before};
}

} // namespace

int main() {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("qof-reportfile-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string small = writeReport(folder, 1);
    const std::string large = writeReport(folder, kLargePages);

    processMilliseconds(small); // start-up of the program itself comes from the cache after this
    const double smallMs = processMilliseconds(small);
    const double largeMs = processMilliseconds(large);
    const InProcess smallOpen = openInProcess(small);
    const InProcess largeOpen = openInProcess(large);
    const std::size_t smallHeap = smallOpen.heldBytes;
    const std::size_t largeHeap = largeOpen.heldBytes;
    const double perPage =
        (static_cast<double>(largeHeap) - static_cast<double>(smallHeap)) / (kLargePages - 1);

    std::printf("open 1 page:         %8.2f ms (whole process)\n", smallMs);
    std::printf("open %d pages:  %8.2f ms (whole process, %.1f MB file)\n", kLargePages, largeMs,
                std::filesystem::file_size(large) / 1e6);
    std::printf("ratio:               %8.2f (goal <= 1.5)\n", largeMs / smallMs);
    std::printf("OpenFile alone:      %8.3f ms (1 page), %.3f ms (%d pages)\n",
                smallOpen.milliseconds, largeOpen.milliseconds, kLargePages);
    std::printf("held while open:     %zu bytes (1 page), %zu bytes (%d pages)\n", smallHeap,
                largeHeap, kLargePages);
    std::printf("per page:            %8.2f bytes (goal <= 8)\n", perPage);

    const std::string tenth = writeReport(folder, kLargePages / 10);
    const std::string json = (folder / "info.json").string();
    const InfoRun infoSmall = infoJson(tenth, json);
    const InfoRun infoLarge = infoJson(large, json);
    std::printf("qof info --json %6d pages: %8.1f ms, peak %6ld KiB, %ju bytes printed\n",
                kLargePages / 10, infoSmall.milliseconds, infoSmall.peakKiB, infoSmall.outputBytes);
    std::printf("qof info --json %6d pages: %8.1f ms, peak %6ld KiB, %ju bytes printed\n",
                kLargePages, infoLarge.milliseconds, infoLarge.peakKiB, infoLarge.outputBytes);
    std::printf("ratio of times:      %8.2f (linear: about 10)\n",
                infoLarge.milliseconds / infoSmall.milliseconds);
    std::printf("peak memory grew by  %8.2f bytes a page (goal: about 0)\n",
                (infoLarge.peakKiB - infoSmall.peakKiB) * 1024.0 /
                    (kLargePages - kLargePages / 10));
    std::filesystem::remove_all(folder);
    return 0;
}
