// One page of a grid of 200 columns (boxes of 40 x 15 pixels: texts in odd columns, numbers in
// even ones, 20 font styles, a fill on every third box, thin borders on every box, every tenth row
// of boxes two columns wide so that its cells merge in pairs) exported to .xlsx by qorvexport,
// against python3-xlsxwriter and libxlsxwriter writing the same cells with the same column
// widths, row heights, formats and merges. At 250 rows (50,000 cells) and 2,500 rows (500,000).
//
// Each writer is a process of its own (libxlsxwriter through this program run again), so that
// wall time and peak memory (the child's maximum resident set) are whole-process figures; the
// three run interleaved, seven times, and the medians are printed.
//
//   sheet_bench [qorvexport]   (default: the one in this build tree)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xlsxwriter.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 200;
constexpr int kWidth = 40;  // pixels
constexpr int kHeight = 15; // pixels
constexpr int kStyles = 20;
constexpr int kRuns = 7;

// Style k of the 20: Arial of 8 to 12 points, bold for odd k, italic when k % 4 >= 2, a colour
// (0x00BBGGRR) of its own.
struct FontStyle {
    int size;
    bool bold, italic;
    int color;
};
FontStyle fontStyle(int k) {
    return {8 + k % 5, k % 2 == 1, k % 4 >= 2, (k * 0x0B0D07) & 0x7F7F7F};
}
int styleAt(int r, int c) {
    return (r * 7 + c) % kStyles;
}
constexpr int kFills[3] = {0xCCFFFF, 0xFFCCCC, 0xCCFFCC};
// The fill of box (r, c), or -1 for none.
int fillAt(int r, int c) {
    return (r + c) % 3 == 0 ? kFills[(r / 3 + c) % 3] : -1;
}
bool mergedRow(int r) {
    return r % 10 == 9;
}
// Boxes of row r: one per column, or one per pair of columns in a merged row.
int spanOf(int r) {
    return mergedRow(r) ? 2 : 1;
}
bool isText(int c) {
    return c % 2 == 1;
}
std::string cellText(int r, int c) {
    return isText(c) ? "Item " + std::to_string(r) + '.' + std::to_string(c)
                     : std::to_string(r * 1000 + c) + ".5";
}
double cellNumber(int r, int c) {
    return r * 1000 + c + 0.5;
}

std::string pageDescription(int rows) {
    nlohmann::json boxes = nlohmann::json::array();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < kColumns; c += spanOf(r)) {
            const FontStyle s = fontStyle(styleAt(r, c));
            const std::string style = std::string(s.bold ? "B" : "") + (s.italic ? "I" : "");
            nlohmann::json box = {
                {"left", c * kWidth},
                {"top", r * kHeight},
                {"width", kWidth * spanOf(r)},
                {"height", kHeight},
                {"text", cellText(r, c)},
                {"font",
                 {{"name", "Arial"}, {"size", s.size}, {"style", style}, {"color", s.color}}},
                {"border", {{"type", 15}, {"color", 0x404040}, {"style", 0}, {"width", 1}}}};
            if (fillAt(r, c) >= 0) {
                box["backcolor"] = fillAt(r, c);
            }
            boxes.push_back(std::move(box));
        }
    }
    return nlohmann::json{{"title", "Bench"}, {"pages", {{{"boxes", boxes}}}}}.dump();
}

// The same cells from python3-xlsxwriter: widths in characters as the writer's calibration
// gives them ((40 * 0.75 - 3.75) / 5.25 = 5), heights in points.
const char* const kPython = R"(import sys, xlsxwriter
rows, columns, styles = int(sys.argv[2]), %d, %d
fills = [0xCCFFFF, 0xFFCCCC, 0xCCFFCC]
def rgb(bgr):
    return "#%%02X%%02X%%02X" %% (bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF)
book = xlsxwriter.Workbook(sys.argv[1])
sheet = book.add_worksheet("Bench 1")
formats = {}
def fmt(k, fill, number):
    key = (k, fill, number)
    if key not in formats:
        d = {"font_name": "Arial", "font_size": 8 + k %% 5, "bold": k %% 2 == 1,
             "italic": k %% 4 >= 2, "font_color": rgb((k * 0x0B0D07) & 0x7F7F7F),
             "align": "left", "valign": "top", "border": 1, "border_color": rgb(0x404040)}
        if fill >= 0:
            d["bg_color"] = rgb(fill)
            d["pattern"] = 1
        if number:
            d["num_format"] = "0.0"
        formats[key] = book.add_format(d)
    return formats[key]
sheet.set_column(0, columns - 1, 5)
for r in range(rows):
    sheet.set_row(r, 11.25)
    span = 2 if r %% 10 == 9 else 1
    for c in range(0, columns, span):
        k = (r * 7 + c) %% styles
        fill = fills[(r // 3 + c) %% 3] if (r + c) %% 3 == 0 else -1
        f = fmt(k, fill, c %% 2 == 0)
        if span == 2:
            if c %% 2 == 1:
                sheet.merge_range(r, c, r, c + 1, "Item %%d.%%d" %% (r, c), f)
            else:
                sheet.merge_range(r, c, r, c + 1, "", f)
                sheet.write_number(r, c, r * 1000 + c + 0.5, f)
        elif c %% 2 == 1:
            sheet.write_string(r, c, "Item %%d.%%d" %% (r, c), f)
        else:
            sheet.write_number(r, c, r * 1000 + c + 0.5, f)
book.close()
)";

// The same cells from libxlsxwriter; exits on failure.
void libxlsxwriter(const char* out, int rows) {
    lxw_workbook* book = workbook_new(out);
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Bench 1");
    const auto rgb = [](int bgr) {
        return static_cast<lxw_color_t>(((bgr & 0xFF) << 16) | (bgr & 0xFF00) |
                                        ((bgr >> 16) & 0xFF));
    };
    // Formats by style, fill (none and the three) and kind (text, number).
    std::vector<lxw_format*> formats(kStyles * 4 * 2, nullptr);
    const auto format = [&](int k, int fillIndex, bool number) {
        lxw_format*& f = formats[(k * 4 + fillIndex + 1) * 2 + (number ? 1 : 0)];
        if (f == nullptr) {
            const FontStyle s = fontStyle(k);
            f = workbook_add_format(book);
            format_set_font_name(f, "Arial");
            format_set_font_size(f, s.size);
            if (s.bold) {
                format_set_bold(f);
            }
            if (s.italic) {
                format_set_italic(f);
            }
            format_set_font_color(f, rgb(s.color));
            format_set_align(f, LXW_ALIGN_LEFT);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
            format_set_border(f, LXW_BORDER_THIN);
            format_set_border_color(f, rgb(0x404040));
            if (fillIndex >= 0) {
                format_set_bg_color(f, rgb(kFills[fillIndex]));
                format_set_pattern(f, LXW_PATTERN_SOLID);
            }
            if (number) {
                format_set_num_format(f, "0.0");
            }
        }
        return f;
    };
    worksheet_set_column(sheet, 0, kColumns - 1, 5, nullptr);
    for (int r = 0; r < rows; ++r) {
        worksheet_set_row(sheet, r, 11.25, nullptr);
        for (int c = 0; c < kColumns; c += spanOf(r)) {
            const int fillIndex = fillAt(r, c) >= 0 ? (r / 3 + c) % 3 : -1;
            lxw_format* f = format(styleAt(r, c), fillIndex, !isText(c));
            if (mergedRow(r)) {
                worksheet_merge_range(sheet, r, c, r, c + 1, "", f);
            }
            if (isText(c)) {
                worksheet_write_string(sheet, r, c, cellText(r, c).c_str(), f);
            } else {
                worksheet_write_number(sheet, r, c, cellNumber(r, c), f);
            }
        }
    }
    if (workbook_close(book) != LXW_NO_ERROR) {
        std::fprintf(stderr, "libxlsxwriter failed\n");
        std::exit(1);
    }
}

struct Run {
    double seconds;
    double peakMiB;
};

// Runs `argv` as a process of its own; exits when it fails.
Run runProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "failed: %s\n", argv[0]);
        std::exit(1);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return {took.count(), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    std::vector<double> seconds, peaks;
    void add(const Run& r) {
        seconds.push_back(r.seconds);
        peaks.push_back(r.peakMiB);
    }
    double time() const { return median(seconds); }
    double peak() const { return median(peaks); }
};

// The page description is written by a child process: a child's peak memory counts the memory
// of this process at the time it started it, which thus stays small.
void writeInChild(const fs::path& pages, int rows) {
    const pid_t pid = fork();
    if (pid == 0) {
        std::ofstream(pages) << pageDescription(rows);
        std::_Exit(0);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "cannot write %s\n", pages.c_str());
        std::exit(1);
    }
}

void measure(const std::string& self, const std::string& qorvexport, const fs::path& dir,
             int rows) {
    const std::string size = std::to_string(rows);
    const fs::path pages = dir / ("pages" + size + ".json");
    writeInChild(pages, rows);
    const std::string ours = (dir / "ours.xlsx").string();
    const std::string python = (dir / "python.xlsx").string();
    const std::string lib = (dir / "lib.xlsx").string();
    Figures oursFigures, pythonFigures, libFigures;
    for (int i = 0; i < kRuns; ++i) {
        oursFigures.add(runProcess({qorvexport, pages.string(), "-o", ours}));
        pythonFigures.add(
            runProcess({"/usr/bin/python3", (dir / "cells.py").string(), python, size}));
        libFigures.add(runProcess({self, "--libxlsxwriter", lib, size}));
    }
    std::printf("%d cells (%d x %d, boxes of %d x %d px), medians of %d interleaved runs\n",
                rows * kColumns, rows, kColumns, kWidth, kHeight, kRuns);
    const auto line = [](const char* name, const Figures& f, const std::string& file) {
        std::printf("  %-22s %8.3f s  %7.1f MiB peak  %8.0f KB\n", name, f.time(), f.peak(),
                    fs::file_size(file) / 1024.0);
    };
    line("qorvexport -> .xlsx", oursFigures, ours);
    line("python3-xlsxwriter", pythonFigures, python);
    line("libxlsxwriter", libFigures, lib);
    std::printf(
        "  qorvexport / libxlsxwriter  %5.2f time (goal <= 1.5), %5.2f memory (goal <= 2)\n",
        oursFigures.time() / libFigures.time(), oursFigures.peak() / libFigures.peak());
    std::printf("  qorvexport / python         %5.2f time (goal <= 0.4)\n",
                oursFigures.time() / pythonFigures.time());
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--libxlsxwriter") == 0) {
        libxlsxwriter(argv[2], std::atoi(argv[3]));
        return 0;
    }
    const std::string qorvexport = argc > 1 ? argv[1] : QORVEXPORT_PATH;
    const fs::path dir =
        fs::temp_directory_path() / ("qof_sheet_bench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    char script[4096];
    std::snprintf(script, sizeof script, kPython, kColumns, kStyles);
    std::ofstream(dir / "cells.py") << script;
    // An empty registry: the server and the host installed beside qorvexport.
    setenv("QOF_AUTOMATION_REGISTRY", (dir / "registry.json").c_str(), 1);
    setenv("LC_ALL", "C", 1);
    const std::string self = fs::canonical("/proc/self/exe").string();
    measure(self, qorvexport, dir, 250);
    measure(self, qorvexport, dir, 2500);
    fs::remove_all(dir);
    return 0;
}
