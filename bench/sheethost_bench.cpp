// The spreadsheet host driven as the spreadsheet writer drives it: a 50,000-cell sheet (texts
// and numbers, 20 distinct styles, 500 merges) built through late-bound calls on
// "Excel.Application" and saved, against libxlsxwriter writing the same content, in one run.
//
//   sheethost_bench [SheetHost.so]   (default: the one in this build tree)
#include "platform/automation/LateBound.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <xlsxwriter.h>

namespace {

using namespace qof::automation;
// Processor time of this (single-threaded) process: other work on the machine does not count.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() {
        timespec t{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
        return time_point(duration(std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

constexpr int kRows = 2500;
constexpr int kColumns = 20; // 50,000 cells
constexpr int kStyles = 20;
constexpr int kMerges = 500;

// Style k: bold for odd k, italic for k % 3 == 0, size 9 + k % 4, a colour and a fill of its own.
struct Style {
    bool bold, italic;
    double size;
    int color, fill; // 0x00BBGGRR
};

Style styleOf(int k) {
    return {k % 2 == 1, k % 3 == 0, 9.0 + k % 4, (k * 0x0B0D07) & 0xFFFFFF,
            0xFFFFFF - ((k * 0x030507) & 0x3F3F3F)};
}

// Cell (r, c) from 1: a number in even columns, a text in odd ones; rows 1..500 merge their
// last two columns.
bool isNumber(int c) {
    return c % 2 == 0;
}
double numberAt(int r, int c) {
    return r * 100.0 + c + 0.25;
}
std::string textAt(int r, int c) {
    return "Item " + std::to_string(r) + "-" + std::to_string(c);
}

LateBound objectOf(const Variant& value) {
    value.pdispVal->AddRef();
    return LateBound(value.pdispVal);
}

double g_lateBoundSave = 1e9; // seconds of SaveAs in the best run

double buildLateBound(const std::string& file) {
    const auto start = Clock::now();
    LateBound app = LateBound::create(u"Excel.Application");
    app.put(u"Visible", false);
    LateBound book = objectOf(objectOf(app.get(u"Workbooks")).call(u"Add", {-4167}));
    LateBound sheet = objectOf(book.get(u"WorkSheets", {1}));
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            LateBound cell = objectOf(sheet.get(u"Cells", {r, c}));
            const Style s = styleOf((r + c) % kStyles);
            LateBound font = objectOf(cell.get(u"Font"));
            font.put(u"Size", s.size);
            if (s.bold) {
                font.put(u"Bold", true);
            }
            if (s.italic) {
                font.put(u"Italic", true);
            }
            font.put(u"Color", s.color);
            LateBound interior = objectOf(cell.get(u"Interior"));
            interior.put(u"Color", s.fill);
            interior.put(u"Pattern", 1);
            if (isNumber(c)) {
                cell.put(u"Value", numberAt(r, c));
            } else {
                const std::string text = textAt(r, c);
                cell.put(u"Value", std::u16string(text.begin(), text.end()));
            }
        }
    }
    LateBound cells = objectOf(sheet.get(u"Cells"));
    for (int r = 1; r <= kMerges; ++r) {
        objectOf(sheet.get(u"Range", {cells.get(u"Item", {r, kColumns - 1}),
                                      cells.get(u"Item", {r, kColumns})}))
            .put(u"MergeCells", true);
    }
    const auto built = Clock::now();
    book.call(u"SaveAs", {std::u16string(file.begin(), file.end())});
    app.call(u"Quit");
    const auto end = Clock::now();
    g_lateBoundSave = std::min(g_lateBoundSave, std::chrono::duration<double>(end - built).count());
    return std::chrono::duration<double>(end - start).count();
}

double buildLibxlsxwriter(const std::string& file) {
    const auto start = Clock::now();
    lxw_workbook* workbook = workbook_new(file.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* formats[kStyles];
    for (int k = 0; k < kStyles; ++k) {
        const Style s = styleOf(k);
        const auto rgb = [](int bgr) {
            return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
        };
        formats[k] = workbook_add_format(workbook);
        format_set_font_size(formats[k], s.size);
        if (s.bold) {
            format_set_bold(formats[k]);
        }
        if (s.italic) {
            format_set_italic(formats[k]);
        }
        format_set_font_color(formats[k], rgb(s.color));
        format_set_bg_color(formats[k], rgb(s.fill));
        format_set_pattern(formats[k], LXW_PATTERN_SOLID);
    }
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            lxw_format* f = formats[(r + c) % kStyles];
            if (r <= kMerges && c >= kColumns - 1) {
                continue; // written with the merge below
            }
            if (isNumber(c)) {
                worksheet_write_number(sheet, r - 1, c - 1, numberAt(r, c), f);
            } else {
                worksheet_write_string(sheet, r - 1, c - 1, textAt(r, c).c_str(), f);
            }
        }
    }
    for (int r = 1; r <= kMerges; ++r) {
        // The merge shows its top left cell (column 19, a text).
        worksheet_merge_range(sheet, r - 1, kColumns - 2, r - 1, kColumns - 1,
                              textAt(r, kColumns - 1).c_str(),
                              formats[(r + kColumns - 1) % kStyles]);
    }
    if (workbook_close(workbook) != LXW_NO_ERROR) {
        std::fprintf(stderr, "libxlsxwriter failed\n");
        std::exit(1);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv) {
    const std::string library = argc > 1 ? argv[1] : SHEETHOST_PATH;
    char pattern[] = "/tmp/sheethost_bench.XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return 1;
    }
    const std::filesystem::path dir = pattern;
    // A registry of this run's own, with the host registered in it.
    setenv("QOF_AUTOMATION_REGISTRY", (dir / "registry.json").c_str(), 1);
    void* handle = dlopen(library.c_str(), RTLD_NOW);
    auto registerServer = handle == nullptr
                              ? nullptr
                              : reinterpret_cast<HRESULT (*)()>(dlsym(handle, "DllRegisterServer"));
    if (registerServer == nullptr || failed(registerServer())) {
        std::fprintf(stderr, "cannot register %s\n", library.c_str());
        return 1;
    }
    double lateBound = 1e9;
    double reference = 1e9;
    for (int run = 0; run < 7; ++run) {
        lateBound = std::min(lateBound, buildLateBound((dir / "late.xlsx").string()));
        reference = std::min(reference, buildLibxlsxwriter((dir / "lxw.xlsx").string()));
    }
    std::printf("50,000 cells, %d styles, %d merges (processor time, best of 7 runs)\n", kStyles,
                kMerges);
    std::printf("  late-bound calls on Excel.Application, saved: %8.1f ms  %8.0f bytes\n",
                lateBound * 1e3, double(std::filesystem::file_size(dir / "late.xlsx")));
    std::printf("    of which SaveAs:                              %8.1f ms\n",
                g_lateBoundSave * 1e3);
    std::printf("  libxlsxwriter:                                %8.1f ms  %8.0f bytes\n",
                reference * 1e3, double(std::filesystem::file_size(dir / "lxw.xlsx")));
    std::printf("  ratio late-bound / libxlsxwriter: %.2f (goal at most 3)\n",
                lateBound / reference);
    std::filesystem::remove_all(dir);
    return 0;
}
