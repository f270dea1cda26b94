// Open time of a 100,000-page report against a 1-page one (each a whole process: start, open,
// exit), and the heap the open report file object holds per page beyond a constant.
// Goals: the large report within 1.5 times the small one's time; at most 8 bytes a page.
#include "engine/reportwriter/ReportFileWriter.h"
#include "platform/printing/MemoryPrinters.h"
#include "qofview/reportfile/qvxFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <spawn.h>
#include <string>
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
    std::filesystem::remove_all(folder);
    return 0;
}
