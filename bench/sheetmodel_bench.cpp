// The spreadsheet host's workbook model and package writer: the benchmark sheet of
// sheethost_content.h (50,000 cells, 20 styles, 500 merges) built through the model and saved,
// against python3-xlsxwriter and libxlsxwriter writing the same content in the same run; then
// the memory a million cells take and the time to save them; then 5,000 and 50,000 cells of
// which each has a font colour of its own, built and saved, and the other steps whose cost must
// grow with the sheet's size, at two sizes (linear time: a ratio near 10).
//   sheetmodel_bench
// Goals: at most 0.3 times python, at most 1.5 times libxlsxwriter; a million cells well
// under 200 MB.
#include "bench/sheethost_content.h"
#include "hosts/spreadsheet/model/Workbook.h"
#include "hosts/spreadsheet/xlsx/PackageWriter.h"
#include "hosts/spreadsheet/xlsx/SaveWorkbook.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using namespace qof::sheethost;
using namespace sheetbench;
using Clock = std::chrono::steady_clock;

double secondsOf(const std::function<void()>& step) {
    const auto start = Clock::now();
    step();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

CellStyle cellStyleOf(int k) {
    const Style s = styleOf(k);
    CellStyle style;
    style.font.size = s.size;
    style.font.bold = s.bold;
    style.font.italic = s.italic;
    style.font.color = static_cast<std::uint32_t>(s.color);
    style.fill.pattern = FillPattern::Solid;
    style.fill.color = static_cast<std::uint32_t>(s.fill);
    return style;
}

// Formats given whole (one call a cell), or one property a call as an automation client
// sets them.
enum class Formats { Whole, ByProperty };

void buildWithModel(const std::string& file, Formats formats) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    CellStyle styles[kStyles];
    for (int k = 0; k < kStyles; ++k) {
        styles[k] = cellStyleOf(k);
    }
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            const CellRange cell = CellRange::cell(r, c);
            const int k = styleAt(r, c);
            if (formats == Formats::Whole) {
                sheet.setCellStyle(cell, styles[k]);
            } else {
                const Style s = styleOf(k);
                sheet.setFontSize(cell, s.size);
                if (s.bold) {
                    sheet.setFontBold(cell, true);
                }
                if (s.italic) {
                    sheet.setFontItalic(cell, true);
                }
                sheet.setFontColor(cell, s.color);
                sheet.setFillColor(cell, s.fill);
                sheet.setFillPattern(cell, FillPattern::Solid);
            }
            if (hiddenByMerge(r, c)) {
                continue;
            }
            if (isNumber(c)) {
                sheet.setNumber(r, c, numberAt(r, c));
            } else {
                sheet.setText(r, c, textAt(r, c));
            }
        }
    }
    for (int r = 1; r <= kMerges; ++r) {
        sheet.merge({r, kColumns - 1, r, kColumns});
    }
    saveWorkbook(book, file);
}

// Runs python3-xlsxwriter on the same sheet; returns the seconds the script measured itself
// (imports excluded) and puts the whole process's wall time in `processSeconds`.
double runPython(const std::string& file, double& processSeconds) {
    int out[2];
    if (::pipe(out) != 0) {
        return -1;
    }
    const char* argv[] = {"/usr/bin/python3", QOF_XLSXWRITER_SCRIPT, file.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    const auto start = Clock::now();
    const int spawned =
        ::posix_spawn(&child, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; spawned == 0 && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    int status = 1;
    if (spawned == 0) {
        ::waitpid(child, &status, 0);
    }
    processSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "python3-xlsxwriter failed\n");
        std::exit(1);
    }
    return std::stod(text);
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

void millionCells(const std::filesystem::path& dir) {
    const double before = residentMegabytes();
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const CellStyle bold = [] {
        CellStyle s;
        s.font.bold = true;
        return s;
    }();
    const double buildSeconds = secondsOf([&] {
        for (int r = 1; r <= 1000; ++r) {
            for (int c = 1; c <= 1000; ++c) {
                if (c % 2 == 1) {
                    sheet.setText(r, c, "Texto " + std::to_string(r) + "-" + std::to_string(c));
                } else {
                    sheet.setNumber(r, c, r + c / 1000.0);
                }
                if (c % 10 == 0) {
                    sheet.setCellStyle(CellRange::cell(r, c), bold);
                }
            }
        }
    });
    const double after = residentMegabytes();
    const std::string file = (dir / "million.xlsx").string();
    const double saveSeconds = secondsOf([&] { saveWorkbook(book, file); });
    std::printf("1,000,000 cells (500,000 distinct texts): %.1f MB resident (goal well under "
                "200 MB), built in %.0f ms, saved in %.0f ms (%.1f MB file)\n",
                after - before, buildSeconds * 1e3, saveSeconds * 1e3,
                static_cast<double>(std::filesystem::file_size(file)) / 1e6);
}

double distinctFormatsSeconds(const std::filesystem::path& dir, int cells) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    return secondsOf([&] {
        for (int i = 0; i < cells; ++i) {
            const CellRange cell = CellRange::cell(i / 100 + 1, i % 100 + 1);
            sheet.setText(cell.firstRow, cell.firstColumn, "c");
            sheet.setFontColor(cell, static_cast<std::uint32_t>(i));
        }
        saveWorkbook(book, (dir / "colours.xlsx").string());
    });
}

void distinctFormats(const std::filesystem::path& dir) {
    const double small = distinctFormatsSeconds(dir, 5000);
    const double large = distinctFormatsSeconds(dir, 50000);
    std::printf("a font colour for each cell, built and saved: 5,000 cells %.1f ms, 50,000 cells "
                "%.1f ms (ratio %.1f; linear: about 10)\n",
                small * 1e3, large * 1e3, large / small);
}

// Prints the seconds `run(n)` takes for n = small and for n = 10 * small, and their ratio.
void ratioLine(const char* what, int small, const std::function<void(int)>& run) {
    const double a = secondsOf([&] { run(small); });
    const double b = secondsOf([&] { run(small * 10); });
    std::printf("%s: %d %.1f ms, %d %.1f ms (ratio %.1f; linear: about 10)\n", what, small, a * 1e3,
                small * 10, b * 1e3, b / a);
}

// Merged blocks as the writer makes them for boxes that span cells: merged, formatted, filled.
void manyMerges() {
    ratioLine("merged blocks of 2 x 2 cells, each with a fill and a value", 3000, [](int n) {
        Workbook book;
        Worksheet& sheet = book.sheet(0);
        for (int i = 0; i < n; ++i) {
            const int row = 2 * (i / 50) + 1;
            const int column = 2 * (i % 50) + 1;
            const CellRange block{row, column, row + 1, column + 1};
            sheet.merge(block);
            sheet.setFillColor(block, 0xCCFFCC);
            sheet.setValue(block, CellValue(std::string("merged")));
            if (!sheet.mergeArea(row + 1, column + 1)) {
                std::abort();
            }
        }
    });
}

// Rows split as the writer splits a tall row: rows inserted above it, one after the other, from
// the last tall row up; and one very tall row split into many.
void insertedRows() {
    ratioLine("tall rows split in two, from the last one up", 3000, [](int n) {
        Workbook book;
        Worksheet& sheet = book.sheet(0);
        for (int r = 1; r <= n; ++r) {
            sheet.setText(r, 1, "tall");
            sheet.setRowHeight(r, 409.5);
        }
        for (int r = n; r >= 1; --r) {
            sheet.insertRow(r);
            sheet.setRowHeight(r, 40.5);
        }
    });
    ratioLine("rows inserted above one tall row", 3000, [](int n) {
        Workbook book;
        Worksheet& sheet = book.sheet(0);
        sheet.setText(1, 1, "top");
        sheet.setText(2, 1, "tall");
        for (int i = 0; i < n; ++i) {
            sheet.insertRow(2);
            sheet.setRowHeight(2, 409.5);
        }
    });
    ratioLine("as many rows inserted above a tall row below pictures", 3000, [](int n) {
        Workbook book;
        Worksheet& sheet = book.sheet(0);
        Picture pixel;
        pixel.pixelWidth = 1;
        pixel.pixelHeight = 1;
        const auto dot = std::make_shared<const Picture>(pixel);
        for (int r = 1; r <= n; ++r) {
            sheet.addPicture(dot, 0, 15.0 * (r - 1), 10, 10);
        }
        sheet.setText(n + 1, 1, "tall");
        for (int i = 0; i < n; ++i) {
            sheet.insertRow(n + 1);
            sheet.setRowHeight(n + 1, 409.5);
        }
    });
    ratioLine("as many rows inserted above a tall row below merged blocks", 3000, [](int n) {
        Workbook book;
        Worksheet& sheet = book.sheet(0);
        for (int r = 1; r <= n; ++r) {
            sheet.merge({r, 1, r, 2});
        }
        sheet.setText(n + 1, 1, "tall");
        for (int i = 0; i < n; ++i) {
            sheet.insertRow(n + 1);
            sheet.setRowHeight(n + 1, 409.5);
        }
    });
}

// Text boxes over a page of as many rows, placed as the writer places layer boxes (added, then
// made free-floating), and the drawing saved.
void manyShapes(const std::filesystem::path& dir) {
    ratioLine("text boxes over as many rows, placed and saved", 1000, [&](int n) {
        Workbook book;
        Worksheet& sheet = book.sheet(0);
        for (int r = 1; r <= n; ++r) {
            sheet.setRowHeight(r, 15.75);
            sheet.setText(r, 1, "row");
        }
        for (int i = 0; i < n; ++i) {
            const ShapeId box = sheet.addRectangle(38.25, 15.75 * i + 3.75, 75, 7.5);
            sheet.shape(box).setText("layer");
            sheet.setShapePlacement(box, Placement::FreeFloating);
        }
        saveWorkbook(book, (dir / "shapes.xlsx").string());
    });
}

void manySheets() {
    ratioLine("sheets added with their default names", 500, [](int n) {
        Workbook book;
        for (int i = 1; i < n; ++i) {
            book.addSheetAt(book.sheetCount());
        }
    });
    ratioLine("sheets added and named as the writer names them", 500, [](int n) {
        Workbook book;
        for (int i = 1; i <= n; ++i) {
            Worksheet& sheet = i == 1 ? book.sheet(0) : book.addSheetAt(book.sheetCount());
            sheet.setName("Relatório " + std::to_string(i));
        }
    });
    // A page description of empty pages: each sheet added after the last one, then the package.
    ratioLine("empty sheets added after the last one and packaged", 10000, [](int n) {
        Workbook book;
        for (int i = 1; i < n; ++i) {
            book.addSheetAfter(book.sheet(book.sheetCount() - 1));
        }
        if (buildPackage(book).empty()) {
            std::abort();
        }
    });
}

} // namespace

int main() {
    char pattern[] = "/tmp/sheetmodel_bench.XXXXXX";
    if (::mkdtemp(pattern) == nullptr) {
        return 1;
    }
    const std::filesystem::path dir = pattern;
    const std::string model = (dir / "model.xlsx").string();
    const std::string byProperty = (dir / "property.xlsx").string();
    const std::string python = (dir / "python.xlsx").string();
    const std::string lxw = (dir / "lxw.xlsx").string();

    std::vector<double> modelRuns, propertyRuns, pythonRuns, pythonProcessRuns, lxwRuns;
    // Alternated, so that every writer sees the same machine load.
    for (int run = 0; run < 5; ++run) {
        modelRuns.push_back(secondsOf([&] { buildWithModel(model, Formats::Whole); }));
        propertyRuns.push_back(secondsOf([&] { buildWithModel(byProperty, Formats::ByProperty); }));
        lxwRuns.push_back(secondsOf([&] { writeWithLibxlsxwriter(lxw); }));
        double process = 0;
        pythonRuns.push_back(runPython(python, process));
        pythonProcessRuns.push_back(process);
    }
    const double m = median(modelRuns);
    const double p = median(propertyRuns);
    const double py = median(pythonRuns);
    const double l = median(lxwRuns);
    const auto size = [](const std::string& f) {
        return static_cast<double>(std::filesystem::file_size(f)) / 1e3;
    };
    std::printf("50,000 cells, %d styles, %d merges, built and saved (median of 5 runs)\n", kStyles,
                kMerges);
    std::printf("  model, whole formats:            %8.1f ms  %7.1f KB\n", m * 1e3, size(model));
    std::printf("  model, one property a call:      %8.1f ms  %7.1f KB\n", p * 1e3,
                size(byProperty));
    std::printf("  python3-xlsxwriter:              %8.1f ms  %7.1f KB  (process %.1f ms)\n",
                py * 1e3, size(python), median(pythonProcessRuns) * 1e3);
    std::printf("  libxlsxwriter:                   %8.1f ms  %7.1f KB\n", l * 1e3, size(lxw));
    std::printf("  ratio model / python:        %.3f (goal at most 0.3)\n", m / py);
    std::printf("  ratio model / libxlsxwriter: %.3f (goal at most 1.5)\n", m / l);
    millionCells(dir);
    distinctFormats(dir);
    manyMerges();
    insertedRows();
    manyShapes(dir);
    manySheets();
    std::filesystem::remove_all(dir);
    return 0;
}
