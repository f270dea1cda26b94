// Late-bound calls per second through LateBound on objects served by TypeDispatch, printed as a
// table (processor time of this single-threaded process, best of five runs):
// - qvxHTML: AddBox, SetFont and the Text put of 100,000 boxes, the three calls qorvexport
//   makes per box, then the Html property of the page;
// - Excel.Application: one cell's Row read again and again (little work besides the call), its
//   Value put (names resolved once), and a new cell object per put (its name resolved on every
//   object), as the spreadsheet writer does.
//
//   automation_bench [QorvHTM.so SheetHost.so]   (default: the ones in this build tree)
#include "export/server/QorvHTMTypeLib.h"
#include "platform/automation/LateBound.h"
#include "platform/automation/WellKnownClasses.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>

namespace {

using namespace qof::automation;

double processorSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec * 1e-9;
}

// Best of five runs of `work`, in seconds.
template <typename Work> double best(Work&& work) {
    double fastest = 1e9;
    for (int run = 0; run < 5; ++run) {
        const double start = processorSeconds();
        work();
        fastest = std::min(fastest, processorSeconds() - start);
    }
    return fastest;
}

void report(const char* what, double seconds, double calls) {
    std::printf("  %-44s %8.1f ms %8.0f ns/call %6.2f M calls/s\n", what, seconds * 1e3,
                seconds / calls * 1e9, calls / seconds / 1e6);
}

LateBound objectOf(const Variant& value) {
    value.pdispVal->AddRef();
    return LateBound(value.pdispVal);
}

void htmlCalls(const std::string& library) {
    constexpr int kBoxes = 100000;
    std::size_t length = 0;
    LateBound html = LateBound::createFromLibrary(library, qof::server::CLSID_qvxHTML);
    const double boxes = best([&] {
        html.call(u"Clear");
        for (int i = 0; i < kBoxes; ++i) {
            const int id = html.call(u"AddBox", {(i % 25) * 60, (i / 25) * 14, 60, 14}).toInt();
            html.call(u"SetFont",
                      {id, u"Arial", 8 + i % 3, i % 7 == 0 ? u"B" : u"", 0, i % 4, false});
            html.put(u"Text", {id}, u"Cell text & co");
        }
    });
    html.call(u"InsertTable");
    // Read as qorvexport reads it: the string the object returns, not copied.
    const double page = best([&] { length = bstrView(html.get(u"Html").bstrVal).size(); });
    std::printf("qvxHTML of %s\n", library.c_str());
    report("AddBox + SetFont + Text, 100,000 boxes", boxes, 3.0 * kBoxes);
    std::printf("  %-44s %8.1f ms (%zu characters)\n", "Html of the page", page * 1e3, length);
}

void sheetCalls(const std::string& library) {
    constexpr int kRows = 500;
    constexpr int kColumns = 100;
    constexpr double kCalls = double(kRows) * kColumns;
    LateBound app = LateBound::createFromLibrary(library, CLSID_SheetHostApplication);
    LateBound book = objectOf(objectOf(app.get(u"Workbooks")).call(u"Add", {-4167}));
    LateBound sheet = objectOf(book.get(u"WorkSheets", {1}));
    LateBound cell = objectOf(sheet.get(u"Cells", {1, 1}));
    int rows = 0;
    const double read = best([&] {
        for (int i = 0; i < kRows * kColumns; ++i) {
            rows += cell.get(u"Row").lVal;
        }
    });
    const double same = best([&] {
        for (int i = 0; i < kRows * kColumns; ++i) {
            cell.put(u"Value", i);
        }
    });
    const double fresh = best([&] {
        for (int r = 1; r <= kRows; ++r) {
            for (int c = 1; c <= kColumns; ++c) {
                objectOf(sheet.get(u"Cells", {r, c})).put(u"HorizontalAlignment", -4108);
            }
        }
    });
    std::printf("Excel.Application of %s\n", library.c_str());
    report("Row read on one cell, 50,000 times", read, kCalls);
    report("Value put on one cell, 50,000 times", same, kCalls);
    report("Cells(r, c) then a put on it, 50,000 cells", fresh, 2 * kCalls);
    app.call(u"Quit");
    if (rows != 5 * kRows * kColumns) {
        std::fprintf(stderr, "automation_bench: Row of the first cell read wrongly\n");
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string html = argc > 2 ? argv[1] : QORVHTM_PATH;
    const std::string sheet = argc > 2 ? argv[2] : SHEETHOST_PATH;
    try {
        htmlCalls(html);
        sheetCalls(sheet);
    } catch (const AutomationError& e) {
        std::fprintf(stderr, "automation_bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
