// The spreadsheet host driven as the spreadsheet writer drives it: the benchmark sheet of
// sheethost_content.h (50,000 cells, 20 styles, 500 merges) built through late-bound calls on
// "Excel.Application" and saved, against libxlsxwriter writing the same content, in one run.
//
//   sheethost_bench [SheetHost.so]   (default: the one in this build tree)
#include "bench/sheethost_content.h"
#include "platform/automation/LateBound.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace qof::automation;
using namespace sheetbench;
// Seconds of processor time of this single-threaded process (other work on a shared machine
// does not count) and of wall-clock time.
struct Times {
    double cpu = 1e9;
    double wall = 1e9;
};

double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

struct Stopwatch {
    double cpu = processorSeconds();
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    // Keeps the smaller of each figure in `best`.
    void keepBest(Times& best) const {
        best.cpu = std::min(best.cpu, processorSeconds() - cpu);
        best.wall = std::min(
            best.wall,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count());
    }
};

LateBound objectOf(const Variant& value) {
    value.pdispVal->AddRef();
    return LateBound(value.pdispVal);
}

// Fills `total` and `save` (SaveAs and Quit) with their best times so far.
void buildLateBound(const std::string& file, Times& total, Times& save) {
    const Stopwatch whole;
    LateBound app = LateBound::create(u"Excel.Application");
    app.put(u"Visible", false);
    LateBound book = objectOf(objectOf(app.get(u"Workbooks")).call(u"Add", {-4167}));
    LateBound sheet = objectOf(book.get(u"WorkSheets", {1}));
    for (int r = 1; r <= kRows; ++r) {
        for (int c = 1; c <= kColumns; ++c) {
            LateBound cell = objectOf(sheet.get(u"Cells", {r, c}));
            const Style s = styleOf(styleAt(r, c));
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
            if (hiddenByMerge(r, c)) {
                continue; // formatted, but holds no value
            }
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
    const Stopwatch saving;
    book.call(u"SaveAs", {std::u16string(file.begin(), file.end())});
    app.call(u"Quit");
    saving.keepBest(save);
    whole.keepBest(total);
}

void buildLibxlsxwriter(const std::string& file, Times& total) {
    const Stopwatch whole;
    writeWithLibxlsxwriter(file);
    whole.keepBest(total);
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
    Times lateBound, save, reference;
    for (int run = 0; run < 7; ++run) {
        buildLateBound((dir / "late.xlsx").string(), lateBound, save);
        buildLibxlsxwriter((dir / "lxw.xlsx").string(), reference);
    }
    std::printf(
        "50,000 cells, %d styles, %d merges; best of 7 runs     processor    wall    file\n",
        kStyles, kMerges);
    std::printf("  late-bound calls on Excel.Application, saved: %7.1f ms %7.1f ms %7.0f bytes\n",
                lateBound.cpu * 1e3, lateBound.wall * 1e3,
                double(std::filesystem::file_size(dir / "late.xlsx")));
    std::printf("    of which SaveAs and Quit:                   %7.1f ms %7.1f ms\n",
                save.cpu * 1e3, save.wall * 1e3);
    std::printf("  libxlsxwriter:                                %7.1f ms %7.1f ms %7.0f bytes\n",
                reference.cpu * 1e3, reference.wall * 1e3,
                double(std::filesystem::file_size(dir / "lxw.xlsx")));
    std::printf("  late-bound / libxlsxwriter: %.2f processor, %.2f wall (goal at most 3)\n",
                lateBound.cpu / reference.cpu, lateBound.wall / reference.wall);
    std::filesystem::remove_all(dir);
    return 0;
}
