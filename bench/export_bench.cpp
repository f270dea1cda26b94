// Figures of the export library, printed as a table: the median of several runs of each step
// (CPU time of the thread; wall time where another program is compared).
//   export_bench [--no-jpeg] [--no-qorvexport]
// - InsertTable on pages of 1,000, 10,000 and 100,000 cells of a grid (no overlaps) and on
//   10,000 cells of which every tenth overlaps its neighbour; goal: 100,000 cells at most 100
//   times 1,000 cells.
// - InsertLayer on the page of 100,000 cells, whose box divs the document takes.
// - Box and font lookups: a box found by its id after the whole page was added, and SetFont
//   where every box has a font of its own (colour), on 5,000 and 50,000 boxes; linear time
//   gives ratios near 10.
// - The overlap pass on a page of crossing strips (every box across every box of the other
//   direction: far more overlapping pairs than boxes), on 5,000 and 50,000 boxes; linear time
//   gives a ratio near 10.
// - InsertTable on a page of k boxes along the diagonal under k boxes covering the page, for k =
//   300 and 3,000: the grid has k by k cells, each covered by half the large boxes (the overlap
//   pass moves the other half); time that grows with the cells gives a ratio near 100.
// - StrToLatin1 of 100 KB and 1 MB of text; linear time gives a ratio near 10.
// - BmpToJpg of a 4000 x 3000 24-bit BMP at quality 90 against `cjpeg -quality 90` on the same
//   file in the same run; goal: at most 1.1 times cjpeg.
// - qorvexport of the 100,000-cell page from its JSON description, as a whole process, against
//   InsertTable alone on the same page (both wall time); goal: at most 3 times. Its peak resident
//   set (the largest of the runs) in bytes a box; goal: at most 300.
// - The heap the HTML object's document takes a box for that page: with the page added, at the
//   peak of its table output, and with the table written into the body.
#include "export/boxes/BoxSession.h"
#include "export/html/BmpToJpg.h"
#include "export/html/HtmlDocument.h"
#include "export/html/Latin1Entities.h"
#include "export/html/TQorvHTM.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <locale>
#include <malloc.h>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Median time in milliseconds of `runs` calls of `step`, each after its own `prepare`: the
// thread's CPU time (steady on a shared machine) or, for steps that run other programs, wall
// time.
enum class Timing { ThreadCpu, Wall };
double medianMs(int runs, const std::function<void()>& prepare, const std::function<void()>& step,
                Timing timing = Timing::ThreadCpu) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        if (timing == Timing::ThreadCpu) {
            const double start = threadCpuMs();
            step();
            times.push_back(threadCpuMs() - start);
        } else {
            const auto start = Clock::now();
            step();
            times.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A page of `count` cells of 60 x 14 pixels in rows of 25, each with a text; every `overlapEvery`
// th cell (0: none) is moved 30 pixels right, into its neighbour.
void fillPage(qof::html::TQorvHTM& w, int count, int overlapEvery) {
    w.Clear();
    for (int i = 0; i < count; ++i) {
        const int shift = overlapEvery > 0 && i % overlapEvery == overlapEvery - 1 ? 30 : 0;
        auto& box = w.AddBox((i % 25) * 60 + shift, (i / 25) * 14, 60, 14);
        w.SetFont(box, "Arial", 8 + i % 3, i % 7 == 0 ? "B" : "", 0, i % 4, false, 0);
        box.setText("Cell " + std::to_string(i) + " & co");
    }
}

double insertTableMs(int count, int overlapEvery, int runs) {
    qof::html::TQorvHTM w;
    std::size_t size = 0;
    const double ms = medianMs(
        runs, [&] { fillPage(w, count, overlapEvery); }, [&] { size = w.InsertTable().size(); });
    std::printf("InsertTable %7d cells%-18s %10.2f ms  (%zu bytes of HTML)\n", count,
                overlapEvery ? ", 10% overlapping" : "", ms, size);
    return ms;
}

double insertLayerMs(int count, int runs) {
    qof::html::TQorvHTM w;
    std::size_t size = 0;
    const double ms = medianMs(
        runs, [&] { fillPage(w, count, 0); }, [&] { size = w.InsertLayer().size(); });
    std::printf("InsertLayer %7d boxes%-18s %10.2f ms  (%zu bytes of HTML)\n", count, "", ms, size);
    return ms;
}

// The page added first, then each box found by its id for its text, as a client that fills the
// boxes in a second pass does, and an id no box has looked up as often; and each box given a
// font no other box has.
std::pair<double, double> lookupsMs(int count) {
    qof::html::TQorvHTM w;
    const double find = medianMs(
        5,
        [&] {
            w.Clear();
            for (int i = 0; i < count; ++i) {
                w.AddBox((i % 25) * 60, (i / 25) * 14, 60, 14);
            }
        },
        [&] {
            for (int i = 0; i < count; ++i) {
                qof::boxes::findBox(w, nullptr, i).setText("x");
                if (w.FindBox(count + i) != nullptr) {
                    std::abort();
                }
            }
        });
    const double fonts = medianMs(
        5, [] {},
        [&] {
            qof::html::TQorvHTM fresh;
            for (int i = 0; i < count; ++i) {
                auto& box = fresh.AddBox((i % 25) * 60, (i / 25) * 14, 60, 14);
                fresh.SetFont(box, "Arial", 10, "", i, 0, false, 0);
            }
        });
    std::printf("findBox %7d boxes by id, and unknown ids %10.2f ms\n", count, find);
    std::printf("SetFont %7d boxes, a font each%-9s %10.2f ms\n", count, "", fonts);
    return {find, fonts};
}

// Half the boxes tall strips side by side, then half wide strips one below the other: each tall
// strip overlaps every wide one, so the pass moves the wide strips to the layers.
double overlapPassMs(int count) {
    qof::html::TQorvHTM w;
    std::size_t moved = 0;
    const int half = count / 2;
    const double ms = medianMs(
        5,
        [&] {
            w.Clear();
            for (int i = 0; i < half; ++i) {
                w.AddBox(i * 3, 0, 2, half * 3);
            }
            for (int i = 0; i < half; ++i) {
                w.AddBox(0, i * 3, half * 3, 2);
            }
        },
        [&] {
            w.MoveOverlapsToLayers();
            moved = w.Layers.size();
        });
    std::printf("overlap pass %7d crossing strips%-9s %10.2f ms  (%zu moved)\n", count, "", ms,
                moved);
    return ms;
}

double coveredGridMs(int k) {
    qof::html::TQorvHTM w;
    std::size_t size = 0;
    const double ms = medianMs(
        5,
        [&] {
            w.Clear();
            for (int i = 0; i < k; ++i) {
                w.AddBox(0, 0, 5 * k, 5 * k).setText("page");
            }
            for (int i = 0; i < k; ++i) {
                w.AddBox(5 * i, 5 * i, 5, 5).setText("cell");
            }
        },
        [&] { size = w.InsertTable().size(); });
    std::printf("InsertTable %5d under %5d covering boxes %7.2f ms  (%zu bytes of HTML)\n", k, k,
                ms, size);
    return ms;
}

double latin1Ms(std::size_t bytes) {
    std::string text;
    const std::string chunk = "Caf\xE9 & <b>cr\xE8me</b>  br\xFBl\xE9\x65 \"quoted\" text, ";
    while (text.size() < bytes) {
        text += chunk;
    }
    text.resize(bytes);
    std::size_t size = 0;
    const double ms = medianMs(
        21, [] {}, [&] { size = qof::html::StrToLatin1(text).size(); });
    std::printf("StrToLatin1 %7zu KB%-21s %10.2f ms  (%zu bytes out)\n", bytes / 1024, "", ms,
                size);
    return ms;
}

void put16(std::string& s, unsigned v) {
    s.append({char(v & 0xFF), char((v >> 8) & 0xFF)});
}
void put32(std::string& s, unsigned v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// A 24-bit BMP with smooth gradients and some detail, like a rendered report picture.
void writeBmp(const std::filesystem::path& path, unsigned width, unsigned height) {
    const unsigned stride = (width * 3 + 3) / 4 * 4;
    std::string s = "BM";
    put32(s, 54 + stride * height);
    put32(s, 0);
    put32(s, 54);
    for (unsigned v : {40u, width, height}) {
        put32(s, v);
    }
    put16(s, 1);
    put16(s, 24);
    for (unsigned v : {0u, stride * height, 2835u, 2835u, 0u, 0u}) {
        put32(s, v);
    }
    std::string row(stride, '\0');
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned x = 0; x < width; ++x) {
            const bool line = (x / 7 + y / 5) % 40 == 0;
            row[x * 3] = char(line ? 20 : (x * 255 / width));
            row[x * 3 + 1] = char(line ? 20 : (y * 255 / height));
            row[x * 3 + 2] = char(line ? 20 : ((x ^ y) & 0x3F) + 128);
        }
        s += row;
    }
    std::ofstream(path, std::ios::binary) << s;
}

bool runCjpeg(const std::string& bmp, const std::string& jpg) {
    const char* argv[] = {"cjpeg", "-quality", "90", "-outfile", jpg.c_str(), bmp.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "cjpeg", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        return false;
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void bmpToJpg() {
    const auto dir = std::filesystem::temp_directory_path() / "qof_export_bench";
    std::filesystem::create_directories(dir);
    const std::string bmp = (dir / "picture.bmp").string();
    writeBmp(bmp, 4000, 3000);
    bool ours = true;
    bool theirs = true;
    // Alternate the two so that both see the same disk cache and machine load.
    std::vector<double> oursMs;
    std::vector<double> cjpegMs;
    for (int i = 0; i < 7; ++i) {
        oursMs.push_back(medianMs(
            1, [] {},
            [&] { ours = ours && qof::html::BmpToJpg(bmp, (dir / "ours.jpg").string(), 90); },
            Timing::Wall));
        cjpegMs.push_back(medianMs(
            1, [] {}, [&] { theirs = theirs && runCjpeg(bmp, (dir / "cjpeg.jpg").string()); },
            Timing::Wall));
    }
    std::sort(oursMs.begin(), oursMs.end());
    std::sort(cjpegMs.begin(), cjpegMs.end());
    const double o = oursMs[oursMs.size() / 2];
    const double c = cjpegMs[cjpegMs.size() / 2];
    std::printf("BmpToJpg 4000 x 3000 q90%-18s %10.2f ms  (%s, %ju bytes)\n", "", o,
                ours ? "ok" : "FAILED",
                static_cast<std::uintmax_t>(std::filesystem::file_size(dir / "ours.jpg")));
    std::printf("cjpeg -quality 90, same file%-15s %10.2f ms  (%s, %ju bytes)\n", "", c,
                theirs ? "ok" : "FAILED",
                static_cast<std::uintmax_t>(std::filesystem::file_size(dir / "cjpeg.jpg")));
    std::printf("  ratio BmpToJpg / cjpeg: %.3f (goal <= 1.1)\n", o / c);
    std::filesystem::remove_all(dir);
}

// Bytes malloc has handed out and not had back.
std::size_t heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The export object's state (HtmlDocument) fed the page of fillPage through its members. At the
// table output's first cell all its working storage is taken (copies of the boxes' geometry, the
// cell matrix, the body's room for the table).
void htmlObjectBytes(int count) {
    const std::size_t before = heapInUse();
    auto document = std::make_unique<qof::html::HtmlDocument>();
    for (int i = 0; i < count; ++i) {
        const std::int32_t id = document->addBox((i % 25) * 60, (i / 25) * 14, 60, 14).Id;
        document->setFont(id, "Arial", 8 + i % 3, i % 7 == 0 ? "B" : "", 0, i % 4, false, 0);
        document->box(id).setText("Cell " + std::to_string(i) + " & co");
    }
    const std::size_t added = heapInUse();
    std::size_t peak = 0;
    document->writer().OnProgress = [&](qof::boxes::TQorvObject&, std::int32_t Count, std::int32_t,
                                        bool&) {
        if (Count == 0 && peak == 0) {
            peak = heapInUse();
        }
    };
    document->insertTable({});
    const std::size_t written = heapInUse();
    const auto perBox = [&](std::size_t bytes) {
        return static_cast<double>(bytes - before) / count;
    };
    std::printf("HTML object %7d boxes, heap a box: %.0f added, %.0f at the table's peak, %.0f "
                "written\n",
                count, perBox(added), perBox(peak), perBox(written));
}

#ifdef QORVEXPORT_PATH
// Runs qorvexport; `peakKb` becomes the larger of itself and the run's peak resident set.
bool runQorvexport(const std::string& json, const std::string& html, long& peakKb) {
    const char* argv[] = {QORVEXPORT_PATH, json.c_str(), "-o", html.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) {
        return false;
    }
    int status = 0;
    rusage usage{};
    const bool ran = wait4(pid, &status, 0, &usage) == pid;
    peakKb = std::max(peakKb, usage.ru_maxrss);
    return ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The page of fillPage(100000, 0) as qorvexport's page description, written box by box (this
// process stays small).
void writePageDescription(std::ostream& out, int count) {
    out.imbue(std::locale::classic());
    out << "{\"title\": \"Bench\", \"pages\": [{\"output\": \"table\", \"boxes\": [";
    for (int i = 0; i < count; ++i) {
        out << (i == 0 ? "" : ",") << "{\"left\": " << (i % 25) * 60
            << ", \"top\": " << (i / 25) * 14
            << ", \"width\": 60, \"height\": 14, \"text\": \"Cell " << i
            << " & co\", \"font\": {\"name\": \"Arial\", \"size\": " << 8 + i % 3
            << ", \"style\": \"" << (i % 7 == 0 ? "B" : "") << "\", \"alignment\": " << i % 4
            << "}}";
    }
    out << "]}]}";
}

void qorvexport(int count) {
    const auto dir = std::filesystem::temp_directory_path() / "qof_export_bench_cli";
    std::filesystem::create_directories(dir);
    const std::string json = (dir / "pages.json").string();
    const std::string html = (dir / "pages.html").string();
    {
        std::ofstream out(json, std::ios::binary);
        writePageDescription(out, count);
    }
    bool ok = true;
    long peakKb = 0;
    const double whole = medianMs(
        3, [] {}, [&] { ok = runQorvexport(json, html, peakKb) && ok; }, Timing::Wall);
    qof::html::TQorvHTM w;
    const double table = medianMs(
        3, [&] { fillPage(w, count, 0); }, [&] { w.InsertTable(); }, Timing::Wall);
    std::printf("qorvexport %7d boxes, whole run%-11s %10.2f ms  (%s, %ju bytes)\n", count, "",
                whole, ok ? "ok" : "FAILED",
                static_cast<std::uintmax_t>(ok ? std::filesystem::file_size(html) : 0));
    std::printf("  peak memory of the qorvexport run: %.1f MiB, %.0f bytes a box (goal <= 300)\n",
                peakKb / 1024.0, peakKb * 1024.0 / count);
    std::printf("InsertTable alone, same page%-14s %10.2f ms\n", "", table);
    std::printf("  ratio qorvexport / InsertTable: %.1f (goal <= 3)\n", whole / table);
    std::filesystem::remove_all(dir);
}
#endif // QORVEXPORT_PATH

} // namespace

int main(int argc, char** argv) {
    const auto has = [&](const char* option) {
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], option) == 0) {
                return true;
            }
        }
        return false;
    };
#ifdef QORVEXPORT_PATH
    // First, while this process is small: a child started by posix_spawn shares its memory until
    // it runs qorvexport, and its peak resident set counts this process's peak so far.
    if (!has("--no-qorvexport")) {
        qorvexport(100000);
    }
#endif
    const double t1k = insertTableMs(1000, 0, 101);
    insertTableMs(10000, 0, 21);
    const double t100k = insertTableMs(100000, 0, 7);
    insertTableMs(10000, 10, 21);
    std::printf("  ratio 100,000 / 1,000 cells: %.1f (goal <= 100)\n", t100k / t1k);
    insertLayerMs(100000, 7);

    const auto [find5k, fonts5k] = lookupsMs(5000);
    const auto [find50k, fonts50k] = lookupsMs(50000);
    std::printf("  ratios 50,000 / 5,000 boxes: findBox %.1f, SetFont %.1f (linear: about 10)\n",
                find50k / find5k, fonts50k / fonts5k);

    const double cross5k = overlapPassMs(5000);
    const double cross50k = overlapPassMs(50000);
    std::printf("  ratio 50,000 / 5,000 crossing strips: %.1f (linear: about 10)\n",
                cross50k / cross5k);

    const double covered300 = coveredGridMs(300);
    const double covered3000 = coveredGridMs(3000);
    std::printf("  ratio 3,000 / 300 covered diagonals: %.1f (the cells: about 100)\n",
                covered3000 / covered300);

    const double l100 = latin1Ms(100 * 1024);
    const double l1000 = latin1Ms(1000 * 1024);
    std::printf("  ratio 1 MB / 100 KB: %.1f (linear: about 10)\n", l1000 / l100);

    htmlObjectBytes(100000);
    if (!has("--no-jpeg")) {
        bmpToJpg();
    }
    return 0;
}
