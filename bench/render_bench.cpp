// Page drawing speed. A dense page (1,000 text records mixing the three text paths, 500 lines,
// 100 shapes, 10 pictures) drawn to a 96-dpi image, against pdftoppm -r 96 rendering the same
// page from the PDF that the PDF printer wrote, in the same run. Goal: ratio at most 1.0.
// And a typical page (100 texts, 50 lines) painted at 100 %: goal at most 16 ms.
// And whole processes on a one-page report (the typical page): `qof render` to PNG against
// `pdftoppm -png -r 96` on the PDF that `qof pdf` wrote of it. Goal: ratio at most 1.0.
// And the layout of a justified text broken at hyphens, and of one of line breaks only, each at
// two lengths: linear, ratio about 10.
// And pages of 100 and 1,000 image records that all point at one stored 2000 x 1500 JPEG,
// painted at 100 %: the picture is decoded twice a page, so the ratio is at most about 10.
// And start-up, whole processes run interleaved, medians of 21: `qof --version` against
// `pdftoppm -v` (goal at most 1.5); `qof render` of a simple page (20 texts, 10 lines) minus
// `qof --version` (goal at most 8 ms); `qof render` of a dense page (400 texts, 200 lines, 100
// shapes, a picture) against `mutool draw -r 96` of the PDF `qof pdf` wrote of it (goal at most
// 0.5).
#include "engine/reportwriter/ReportFileWriter.h"
#include "platform/gdi/DrawingSurface.h"
#include "platform/gdi/GuiRuntime.h"
#include "platform/gdi/QtDeviceContext.h"
#include "platform/printing/MemoryPrinters.h"
#include "platform/printing/PdfPrinter.h"
#include "platform/printing/SinglePrinterList.h"
#include "qofview/reportfile/TextLines.h"
#include "qofview/reportfile/qvxFile.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <iostream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace {

using namespace qof;
using Clock = std::chrono::steady_clock;

std::string picture(int seed) {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb((x * 4 + seed * 20) & 255, y * 5, 128));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, seed % 2 == 0 ? "BMP" : "JPEG");
    return bytes.toStdString();
}

engine::TextRecordSpec text(int i) {
    engine::TextRecordSpec t;
    t.left = (i % 4) * 2600;
    t.top = (i / 4) * 60;
    t.width = 2500;
    t.height = 400;
    t.fontIndex = static_cast<std::int16_t>(1 + i % 2);
    t.fontSize = static_cast<std::int16_t>(7 + i % 4);
    t.wordWrap = engine::kTrue;
    t.text = u"Item " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) +
             u" quantidade e preço, linha com palavras";
    switch (i % 3) {
    case 0: // the formatter
        t.alignment = static_cast<std::uint8_t>(i % 3);
        break;
    case 1: // the program's own layout: justified, centred vertically
        t.alignment = 3;
        t.vAlign = 1;
        t.backColor = 0xF0F0F0;
        t.borderSides = 15;
        break;
    default: // turned text
        t.angle = static_cast<std::int16_t>(i % 2 == 0 ? 90 : 270);
        break;
    }
    return t;
}

engine::LineRecordSpec line(int i) {
    engine::LineRecordSpec l;
    l.x1 = (i % 10) * 1000;
    l.y1 = (i / 10) * 300;
    l.x2 = l.x1 + 900;
    l.y2 = l.y1 + (i % 3) * 100;
    l.drawStyle = static_cast<std::uint8_t>(i % 5);
    return l;
}

engine::ShapeRecordSpec shape(int i) {
    engine::ShapeRecordSpec s;
    s.left = (i % 10) * 1000;
    s.top = 8000 + (i / 10) * 700;
    s.width = 900;
    s.height = 600;
    s.shape = static_cast<std::uint8_t>(i % 6);
    s.fillStyle = static_cast<std::uint8_t>(i % 8);
    s.fillColor = 0x80C080;
    return s;
}

std::string writeReport(const std::filesystem::path& folder, const std::string& name, int texts,
                        int lines, int shapes, int pictures) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial", "Times New Roman"});
    auto& items = report.addPage().items;
    for (int i = 0; i < lines; ++i) {
        items.push_back(line(i));
    }
    for (int i = 0; i < shapes; ++i) {
        items.push_back(shape(i));
    }
    for (int i = 0; i < pictures; ++i) {
        engine::ImageRecordSpec image;
        image.left = (i % 5) * 2000;
        image.top = 12000 + (i / 5) * 1500;
        image.data = picture(i);
        items.push_back(image);
    }
    for (int i = 0; i < texts; ++i) {
        items.push_back(text(i));
    }
    const std::string path = (folder / name).string();
    report.save(path);
    return path;
}

// One justified text record of `characters` characters, hyphenated pieces without a blank, in a
// box wide enough for all of them on its one line: the layout breaks it at every hyphen.
std::string writeHyphenatedReport(const std::filesystem::path& folder, int characters) {
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    engine::TextRecordSpec t;
    t.width = 2000000000;
    t.height = 400;
    t.alignment = 3;
    t.wordWrap = engine::kTrue;
    while (static_cast<int>(t.text.size()) < characters) {
        t.text += u"ab-";
    }
    t.text.resize(static_cast<std::size_t>(characters));
    report.addPage().items.push_back(t);
    const std::string path = (folder / ("hyphens-" + std::to_string(characters) + ".qof")).string();
    report.save(path);
    return path;
}

// One page of `records` image records, 1000 x 700 twips each in rows of ten, all pointing at
// the bytes of one 2000 x 1500 JPEG that the first record stores.
std::string writeSharedPictureReport(const std::filesystem::path& folder, int records) {
    QImage image(2000, 1500, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(x & 255, y & 255, (x + y) & 255));
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    engine::ReportFileWriter report;
    report.setFonts({"Arial"});
    auto& items = report.addPage().items;
    for (int i = 0; i < records; ++i) {
        engine::ImageRecordSpec r;
        r.left = (i % 10) * 1100;
        r.top = (i / 10 % 20) * 800;
        r.width = 1000;
        r.height = 700;
        if (i == 0) {
            r.data = jpeg.toStdString();
        }
        items.push_back(r);
    }
    const std::string bytes = report.bytes(); // the overrides below move nothing
    const std::string& data = std::get<engine::ImageRecordSpec>(items[0]).data;
    for (std::size_t i = 1; i < items.size(); ++i) {
        auto& r = std::get<engine::ImageRecordSpec>(items[i]);
        r.dataPos = static_cast<std::int32_t>(bytes.find(data) + 1);
        r.dataLength = static_cast<std::int32_t>(data.size());
    }
    const std::string path = (folder / ("shared-" + std::to_string(records) + ".qof")).string();
    report.save(path);
    return path;
}

// Median wall time of `runs` calls, in milliseconds.
double medianMilliseconds(int runs, const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// One paint of the page picture at 100 %: white paper, then the page.
double paintMilliseconds(const std::string& report, int runs) {
    printing::MemoryPrinters noPrinters;
    reportfile::qvxFile file(noPrinters);
    file.OpenFile(report);
    QImage image(794, 1123, QImage::Format_RGB32);
    return medianMilliseconds(runs, [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        gdi::QtDeviceContext dc(painter);
        gdi::DrawingSurface surface(dc, 15, 15);
        file.PrintPage(surface, 1);
    });
}

// The line layout of justified text (QuebrarLinhasHifen) of `breaks` line breaks in a box of
// three lines, on a 96-dpi image: it takes the paragraphs the box shows and leaves the rest.
double lineBreaksLayoutMilliseconds(int breaks, int runs) {
    const std::u16string text(static_cast<std::size_t>(breaks), u'\r');
    QImage image(100, 100, QImage::Format_RGB32);
    QPainter painter(&image);
    gdi::QtDeviceContext dc(painter);
    reportfile::TextLayout layout;
    return medianMilliseconds(runs, [&] {
        reportfile::QuebrarLinhasHifen(dc, 600, 3 * dc.textExtent(u" ").cy, text, layout, -1, u" ");
    });
}

void writePdf(const std::string& report, const std::string& pdf) {
    printing::PdfPrinter printer(pdf);
    printing::SinglePrinterList printers(printer, "file:");
    reportfile::qvxFile file(printers);
    file.OpenFile(report);
    file.StartDoc(true);
    printer.startPage("bench");
    file.PrintPage(printer.surface(), 1);
    printer.endDoc();
}

// Wall time of one run of a program, in milliseconds; standard output and error are discarded.
double processMilliseconds(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t child = 0;
    int status = -1;
    if (::posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0) {
        ::waitpid(child, &status, 0);
    }
    const auto end = Clock::now();
    posix_spawn_file_actions_destroy(&quiet);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", args.front().c_str());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double medianProcessMilliseconds(int runs, const std::vector<std::string>& args) {
    double unused = 0;
    return medianMilliseconds(runs, [&] { unused += processMilliseconds(args); });
}

// The median wall time of each command, the commands run one after the other `runs` times, so
// that a change of the shared machine's load falls on all of them alike.
std::vector<double> interleavedMedians(int runs,
                                       const std::vector<std::vector<std::string>>& commands) {
    std::vector<std::vector<double>> times(commands.size());
    for (const auto& command : commands) {
        processMilliseconds(command); // warm the caches before timing
    }
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < commands.size(); ++i) {
            times[i].push_back(processMilliseconds(commands[i]));
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& t : times) {
        std::sort(t.begin(), t.end());
        medians.push_back(t[t.size() / 2]);
    }
    return medians;
}

bool hasProgram(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

void startUp(const std::filesystem::path& folder) {
    const std::string simple = writeReport(folder, "simple.qof", 20, 10, 0, 0);
    const std::string dense = writeReport(folder, "dense-one-picture.qof", 400, 200, 100, 1);
    const std::string densePdf = (folder / "dense-one-picture.pdf").string();
    processMilliseconds({QOF_CLI, "pdf", dense, "-o", densePdf});
    std::vector<std::vector<std::string>> commands = {
        {QOF_CLI, "--version"},
        {"pdftoppm", "-v"},
        {QOF_CLI, "render", simple, "-o", (folder / "simple.png").string()},
        {QOF_CLI, "render", dense, "-o", (folder / "dense.png").string()}};
    const bool mutool = hasProgram("mutool");
    if (mutool) {
        commands.push_back({"mutool", "draw", "-q", "-r", "96", "-o",
                            (folder / "dense-mupdf.png").string(), densePdf, "1"});
    }
    const std::vector<double> t = interleavedMedians(21, commands);
    std::printf("start-up, whole processes run interleaved, medians of 21:\n");
    std::printf("  qof --version             %8.2f ms\n", t[0]);
    std::printf("  pdftoppm -v               %8.2f ms\n", t[1]);
    std::printf("  ratio                     %8.2f (goal <= 1.5)\n", t[0] / t[1]);
    std::printf("  qof render, simple page   %8.2f ms, minus --version %.2f ms (goal <= 8 ms)\n",
                t[2], t[2] - t[0]);
    std::printf("  qof render, dense page    %8.2f ms (400 texts, 200 lines, 100 shapes, a "
                "picture)\n",
                t[3]);
    if (mutool) {
        std::printf("  mutool draw -r 96         %8.2f ms (its PDF written by qof pdf)\n", t[4]);
        std::printf("  ratio                     %8.2f (goal <= 0.5)\n", t[3] / t[4]);
    } else {
        std::printf("  mutool draw: not installed (mupdf-tools)\n");
    }
}

} // namespace

int main() {
    gdi::ensureGuiApplication();
    const auto folder =
        std::filesystem::temp_directory_path() / ("qof-render-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string dense = writeReport(folder, "dense.qof", 1000, 500, 100, 10);
    const std::string typical = writeReport(folder, "typical.qof", 100, 50, 0, 0);
    const std::string pdf = (folder / "dense.pdf").string();
    writePdf(dense, pdf);

    const double ours = paintMilliseconds(dense, 9);
    const std::string command = "pdftoppm -r 96 -f 1 -l 1 '" + pdf + "' '" +
                                (folder / "poppler").string() + "' >/dev/null 2>&1";
    const double poppler = medianMilliseconds(9, [&] {
        if (std::system(command.c_str()) != 0) {
            std::cerr << "pdftoppm failed\n";
            std::exit(1);
        }
    });
    const double page = paintMilliseconds(typical, 31);
    const double hyphensSmall = paintMilliseconds(writeHyphenatedReport(folder, 100000), 5);
    const double hyphensLarge = paintMilliseconds(writeHyphenatedReport(folder, 1000000), 5);
    const double breaksSmall = lineBreaksLayoutMilliseconds(4000000, 9);
    const double breaksLarge = lineBreaksLayoutMilliseconds(40000000, 9);
    const double sharedSmall = paintMilliseconds(writeSharedPictureReport(folder, 100), 9);
    const double sharedLarge = paintMilliseconds(writeSharedPictureReport(folder, 1000), 9);

    const std::string typicalPdf = (folder / "typical.pdf").string();
    processMilliseconds({QOF_CLI, "pdf", typical, "-o", typicalPdf});
    const std::vector<std::string> render = {QOF_CLI, "render", typical, "-o",
                                             (folder / "typical.png").string()};
    const std::vector<std::string> pdftoppm = {
        "pdftoppm", "-png", "-r", "96", typicalPdf, (folder / "typical-poppler").string()};
    processMilliseconds(render); // warm the caches of both before timing
    processMilliseconds(pdftoppm);
    const double renderProcess = medianProcessMilliseconds(21, render);
    const double popplerProcess = medianProcessMilliseconds(21, pdftoppm);

    std::printf("dense page (1000 texts, 500 lines, 100 shapes, 10 pictures) at 96 dpi:\n");
    std::printf("  ours            %8.2f ms\n", ours);
    std::printf("  pdftoppm -r 96  %8.2f ms (process, PDF written by the PDF printer)\n", poppler);
    std::printf("  ratio           %8.2f (goal <= 1.0)\n", ours / poppler);
    std::printf("typical page (100 texts, 50 lines) at 100 %%: %.2f ms (goal <= 16 ms)\n", page);
    std::printf("justified text of hyphenated pieces on one line, painted at 100 %%:\n");
    std::printf("  100,000 characters    %8.2f ms\n", hyphensSmall);
    std::printf("  1,000,000 characters  %8.2f ms\n", hyphensLarge);
    std::printf("  ratio                 %8.2f (linear: about 10)\n", hyphensLarge / hyphensSmall);
    std::printf("layout of justified text of line breaks in a box of three lines:\n");
    std::printf("  4,000,000 breaks      %8.2f ms\n", breaksSmall);
    std::printf("  40,000,000 breaks     %8.2f ms\n", breaksLarge);
    std::printf("  ratio                 %8.2f (linear: about 10)\n", breaksLarge / breaksSmall);
    std::printf("image records sharing one stored 2000 x 1500 JPEG, painted at 100 %%:\n");
    std::printf("  100 records           %8.2f ms\n", sharedSmall);
    std::printf("  1,000 records         %8.2f ms\n", sharedLarge);
    std::printf(
        "  ratio                 %8.2f (at most about 10: two decodes, then a paint a record)\n",
        sharedLarge / sharedSmall);
    std::printf("one-page report (the typical page), whole processes, median of 21:\n");
    std::printf("  qof render                %8.2f ms (PNG, %jd bytes)\n", renderProcess,
                static_cast<std::intmax_t>(std::filesystem::file_size(folder / "typical.png")));
    std::printf(
        "  pdftoppm -png -r 96       %8.2f ms (PNG, %jd bytes, PDF written by qof pdf)\n",
        popplerProcess,
        static_cast<std::intmax_t>(std::filesystem::file_size(folder / "typical-poppler-1.png")));
    std::printf("  ratio                     %8.2f (goal <= 1.0)\n",
                renderProcess / popplerProcess);
    startUp(folder);
    if (std::getenv("QOF_BENCH_KEEP") != nullptr) {
        std::printf("reports kept in %s\n", folder.c_str());
    } else {
        std::filesystem::remove_all(folder);
    }
    return 0;
}
