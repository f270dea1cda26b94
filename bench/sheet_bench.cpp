// One page of a 250 x 200 grid (50,000 boxes of 40 x 15 pixels: texts in odd columns, numbers
// in even ones, Arial 10) exported to .xlsx by qorvexport, against python3-xlsxwriter and
// libxlsxwriter writing the same cells with the same column widths and row heights, in one run.
// Each figure is the best of three wall-clock runs; qorvexport and python include their start.
//
//   sheet_bench [qorvexport]   (default: the one in this build tree)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <xlsxwriter.h>

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 250;
constexpr int kColumns = 200;
constexpr int kWidth = 40;  // pixels
constexpr int kHeight = 15; // pixels

std::string cellText(int r, int c) {
    return c % 2 == 1 ? "Item " + std::to_string(r) + '.' + std::to_string(c)
                      : std::to_string(r * 1000 + c) + ".5";
}

std::string pageDescription() {
    nlohmann::json boxes = nlohmann::json::array();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            boxes.push_back({{"left", c * kWidth},
                             {"top", r * kHeight},
                             {"width", kWidth},
                             {"height", kHeight},
                             {"text", cellText(r, c)},
                             {"font", {{"name", "Arial"}, {"size", 10}}}});
        }
    }
    return nlohmann::json{{"title", "Bench"}, {"pages", {{{"boxes", boxes}}}}}.dump();
}

// The same cells from python3-xlsxwriter: widths in characters as the writer's calibration
// gives them ((40 * 0.75 - 3.75) / 5.25 = 5), heights in points.
const char* const kPython = R"(import sys, xlsxwriter
rows, columns = %d, %d
book = xlsxwriter.Workbook(sys.argv[1])
sheet = book.add_worksheet("Bench 1")
font = book.add_format({"font_name": "Arial", "font_size": 10, "align": "left", "valign": "top"})
number = book.add_format({"font_name": "Arial", "font_size": 10, "align": "left", "valign": "top", "num_format": "0.0"})
sheet.set_column(0, columns - 1, 5)
for r in range(rows):
    sheet.set_row(r, 11.25)
    for c in range(columns):
        if c %% 2 == 1:
            sheet.write_string(r, c, "Item %%d.%%d" %% (r, c), font)
        else:
            sheet.write_number(r, c, r * 1000 + c + 0.5, number)
book.close()
)";

void libxlsxwriter(const fs::path& out) {
    lxw_workbook* book = workbook_new(out.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Bench 1");
    lxw_format* text = workbook_add_format(book);
    format_set_font_name(text, "Arial");
    format_set_font_size(text, 10);
    format_set_align(text, LXW_ALIGN_LEFT);
    format_set_align(text, LXW_ALIGN_VERTICAL_TOP);
    lxw_format* number = workbook_add_format(book);
    format_set_font_name(number, "Arial");
    format_set_font_size(number, 10);
    format_set_align(number, LXW_ALIGN_LEFT);
    format_set_align(number, LXW_ALIGN_VERTICAL_TOP);
    format_set_num_format(number, "0.0");
    worksheet_set_column(sheet, 0, kColumns - 1, 5, nullptr);
    for (int r = 0; r < kRows; ++r) {
        worksheet_set_row(sheet, r, 11.25, nullptr);
        for (int c = 0; c < kColumns; ++c) {
            if (c % 2 == 1) {
                worksheet_write_string(sheet, r, c, cellText(r, c).c_str(), text);
            } else {
                worksheet_write_number(sheet, r, c, r * 1000 + c + 0.5, number);
            }
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR) {
        std::fprintf(stderr, "libxlsxwriter failed\n");
        std::exit(1);
    }
}

double bestOfThree(const std::function<void()>& run) {
    double best = 1e30;
    for (int i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

void runOrExit(const std::string& command) {
    if (std::system(command.c_str()) != 0) {
        std::fprintf(stderr, "failed: %s\n", command.c_str());
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string qorvexport = argc > 1 ? argv[1] : QORVEXPORT_PATH;
    const fs::path dir =
        fs::temp_directory_path() / ("qof_sheet_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "pages.json") << pageDescription();
    char script[4096];
    std::snprintf(script, sizeof script, kPython, kRows, kColumns);
    std::ofstream(dir / "cells.py") << script;

    // An empty registry: the server and the host installed beside qorvexport.
    const std::string ours =
        "LC_ALL=C QOF_AUTOMATION_REGISTRY=" + (dir / "registry.json").string() + ' ' + qorvexport +
        ' ' + (dir / "pages.json").string() + " -o " + (dir / "ours.xlsx").string();
    const std::string python =
        "/usr/bin/python3 " + (dir / "cells.py").string() + ' ' + (dir / "python.xlsx").string();
    const double oursTime = bestOfThree([&] { runOrExit(ours); });
    const double pythonTime = bestOfThree([&] { runOrExit(python); });
    const double libTime = bestOfThree([&] { libxlsxwriter(dir / "lib.xlsx"); });

    std::printf("%d cells (%d x %d boxes of %d x %d px), best of 3 wall-clock runs\n",
                kRows * kColumns, kRows, kColumns, kWidth, kHeight);
    std::printf("  qorvexport -> .xlsx    %8.3f s  %8.0f KB\n", oursTime,
                fs::file_size(dir / "ours.xlsx") / 1024.0);
    std::printf("  python3-xlsxwriter     %8.3f s  %8.0f KB\n", pythonTime,
                fs::file_size(dir / "python.xlsx") / 1024.0);
    std::printf("  libxlsxwriter          %8.3f s  %8.0f KB\n", libTime,
                fs::file_size(dir / "lib.xlsx") / 1024.0);
    std::printf("  qorvexport / libxlsxwriter  %6.2f   (goal <= 3)\n", oursTime / libTime);
    std::printf("  qorvexport / python         %6.2f   (goal <= 0.3)\n", oursTime / pythonTime);
    fs::remove_all(dir);
    return 0;
}
