// Random member sequences on the shipped spreadsheet export object against the real spreadsheet
// host, both created in this process: the host's application is handed in through App, as a
// client may do (the registry of the fuzzer's own names no "Excel.Application", so a page
// without one runs into the creation failure). Each input byte picks a member; the following
// bytes give its arguments. Failures of box members and of the host are expected; a crash, a leak,
// a false InsertSheet without an Error text, or a successful save without a file is a finding.
#include "export/server/TqvxXLS.h"
#include "hosts/spreadsheet/automation/SheetHostServer.h"
#include "platform/automation/LateBound.h"
#include "platform/automation/WellKnownClasses.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace qof::automation;
namespace fs = std::filesystem;

fs::path g_dir;

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool done() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // Small numbers, the sizes of report pages: no band needs more than a few inserted rows.
    std::int32_t number(std::int32_t limit) { return (byte() << 8 | byte()) % limit; }
    std::u16string text() {
        static const char16_t* const texts[] = {
            u"",
            u"Total",
            u"12,5",
            u"1.234,50",
            u"1234",
            u"-12",
            u"1 234",
            u"\u00e9\u20ac\u03a9",
            u",",
            u"12.5.6",
            u"=A1",
            u"04.01.2027",
            u"192.168.0.1",
            u"a very long text that wraps in its cell, or does not"};
        return texts[byte() % std::size(texts)];
    }
    // InsertSheet's options: none, page setup words with values in and out of range, or
    // malformed ones.
    std::u16string options() {
        static const char16_t* const words[] = {u"fitpage",
                                                u"paper=9",
                                                u"paper=0",
                                                u"paper=x",
                                                u"orientation=2",
                                                u"orientation=3",
                                                u"margins=36,0,18.5,72",
                                                u"margins=-1,0,0,0",
                                                u"margins=1,2",
                                                u"margins=1e9,0,0,0",
                                                u"nogrid",
                                                u"é=€"};
        std::u16string text;
        for (int n = byte() % 4; n > 0; --n) {
            text += words[byte() % std::size(words)];
            text += u' ';
        }
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

void check(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

using qof::automation::CLSID_SheetHostApplication;

Variant newApplication() {
    IClassFactory* factory = nullptr;
    check(succeeded(qof::sheethost::server().getClassObject(
        CLSID_SheetHostApplication, IID_IClassFactory, reinterpret_cast<void**>(&factory))));
    void* app = nullptr;
    check(succeeded(factory->CreateInstance(nullptr, IID_IDispatch, &app)));
    factory->Release();
    Variant value(static_cast<IDispatch*>(app));
    static_cast<IDispatch*>(app)->Release();
    return value;
}

void run(LateBound& xls, Input& in) {
    switch (in.byte() % 14) {
    case 0:
    case 1:
    case 2:
        xls.call(u"AddBox", {in.number(1200), in.number(1200), in.number(700), in.number(700)});
        break;
    case 3:
        xls.call(u"Clear");
        break;
    case 4: {
        static const char16_t* const fonts[] = {u"Arial", u"", u"Times New Roman",
                                                u"a font name that is far too long to keep"};
        static const std::int32_t angles[] = {0, 90, 180, 270, 45, -90};
        xls.call(u"SetFont", {in.number(8), fonts[in.byte() % 4], in.number(80) - 5, in.text(),
                              in.number(0x7FFF) * 0x200, in.number(16), bool(in.byte() & 1),
                              angles[in.byte() % 6]});
        break;
    }
    case 5:
        xls.put(u"Text", {in.number(8)}, in.text());
        break;
    case 6: {
        const fs::path picture = in.byte() & 1 ? g_dir / "logo.bmp" : g_dir / "missing.png";
        xls.put(u"Image", {in.number(8)}, picture.u16string());
        break;
    }
    case 7:
        xls.call(u"SetBox", {in.number(8), in.number(32), in.number(0x7FFF), in.number(6),
                             in.number(6) - 1, in.byte() & 1 ? 16777215 : in.number(0x7FFF)});
        break;
    case 8: {
        if (xls.get(u"App").vt == VT_EMPTY && in.byte() % 4 != 0) {
            xls.put(u"App", newApplication());
        }
        const bool written =
            xls.call(u"InsertSheet", {in.text(), in.number(5), in.options()}).toBool();
        check(written || !xls.get(u"Error").toString().empty());
        break;
    }
    case 9: {
        const fs::path file = g_dir / (in.byte() & 1 ? "out.xlsx" : "out.foo");
        fs::remove(file);
        const bool saved =
            xls.call(u"SaveToFile", {file.u16string(), in.byte() & 1 ? u"nogrid" : u""}).toBool();
        check(!saved || fs::exists(file));
        check(xls.get(u"App").vt == VT_EMPTY);
        break;
    }
    case 10:
        xls.get(u"TableInfo", {u""});
        break;
    case 11:
        xls.call(u"SetShape", {in.number(8), 1, 2, 3, 4, 5, 6, 7});
        break;
    case 12:
        xls.put(u"App", Variant());
        break;
    default:
        xls.put(u"BoxProperties", {in.number(8)}, in.text());
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_dir = fs::temp_directory_path() / ("qof_fuzz_sheet_" + std::to_string(getpid()));
    fs::create_directories(g_dir);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(g_dir, ignored);
    });
    setenv("QOF_AUTOMATION_REGISTRY", (g_dir / "registry.json").c_str(), 1);
    // A 1 x 1 pixel 24-bit bitmap for the picture boxes.
    const unsigned char bitmap[58] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0,   0, 0,  40,
                                      0,   0,   0,  1, 0, 0, 0, 1, 0, 0, 0,  1,   0, 24, 0,
                                      0,   0,   0,  0, 4, 0, 0, 0, 0, 0, 0,  0,   0, 0,  0,
                                      0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  255, 0};
    FILE* out = std::fopen((g_dir / "logo.bmp").c_str(), "wb");
    check(out != nullptr);
    std::fwrite(bitmap, 1, sizeof bitmap, out);
    std::fclose(out);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    void* object = nullptr;
    check(succeeded(qof::server::TqvxXLS::create(IID_IDispatch, &object)));
    LateBound xls(static_cast<IDispatch*>(object));
    Input in(data, size);
    for (int calls = 0; !in.done() && calls < 200; ++calls) {
        try {
            run(xls, in);
        } catch (const AutomationError& e) {
            // A box id that names no box fails the call; nothing else may.
            check(e.code() == E_UNEXPECTED &&
                  e.description().find(u"not found") != std::u16string::npos);
        }
    }
    return 0;
}
