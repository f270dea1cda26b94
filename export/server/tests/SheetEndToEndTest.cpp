// QorvHTM.qvxXLS driven late-bound as a report program drives it, against the real spreadsheet
// host SheetHost.so ("Excel.Application"), both registered in a registry of the test's own. The
// workbook is read back with openpyxl and the drawing part searched for the floating shapes.
#include "export/server/QorvHTMTypeLib.h"
#include "export/server/tests/ServerFixture.h"
#include "platform/automation/EventSink.h"
#include "platform/text/Windows1252.h"
#include "testsupport/RunProgram.h"
#include "testsupport/ScopedEnvironment.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

namespace qof::server {
namespace {

using namespace automation;
using nlohmann::json;

class SheetEndToEnd : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        m_host = dlopen(SHEETHOST_PATH, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_host, nullptr) << dlerror();
        const auto registerHost = reinterpret_cast<EntryPoint>(dlsym(m_host, "DllRegisterServer"));
        ASSERT_EQ(registerHost(), S_OK);
    }
    void TearDown() override {
        dlclose(m_host);
        ServerFixture::TearDown();
    }

    // The reader's JSON; its complaints go to the test's standard error.
    json readBack(const std::filesystem::path& file) {
        const testsupport::ProgramResult read =
            testsupport::runProgram({"/usr/bin/python3", READ_WORKBOOK, file.string()});
        std::fputs(read.err.c_str(), stderr);
        EXPECT_EQ(read.status, 0) << READ_WORKBOOK << ' ' << file;
        return json::parse(read.out.empty() ? "{}" : read.out);
    }
    // A 2 x 2 pixel 24-bit bitmap.
    std::filesystem::path writeBitmap() {
        const unsigned char header[54] = {'B',  'M',  70, 0, 0, 0, 0,  0, 0, 0, 54,   0,    0, 0,
                                          40,   0,    0,  0, 2, 0, 0,  0, 2, 0, 0,    0,    1, 0,
                                          24,   0,    0,  0, 0, 0, 16, 0, 0, 0, 0x13, 0x0B, 0, 0,
                                          0x13, 0x0B, 0,  0, 0, 0, 0,  0, 0, 0, 0,    0};
        const unsigned char pixels[16] = {0,   0, 255, 0,   255, 0,   0, 0,
                                          255, 0, 0,   255, 255, 255, 0, 0};
        const auto path = m_dir / "logo.bmp";
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        out.write(reinterpret_cast<const char*>(pixels), sizeof pixels);
        return path;
    }
    // A box with its font and text.
    static int textBox(LateBound& xls, int l, int t, int w, int h, const char16_t* text,
                       const char16_t* font, int size, const char16_t* style, int color, int align,
                       bool wrap = false, int angle = 0) {
        const int id = xls.call(u"AddBox", {l, t, w, h}).toInt();
        xls.call(u"SetFont", {id, font, size, style, color, align, wrap, angle});
        xls.put(u"Text", {id}, text);
        return id;
    }

    void* m_host = nullptr;
    // The boxes write numbers as "1234.50": the user of the writer and of the spreadsheet is one
    // whose locale reads them so, whatever the environment of the test holds.
    testsupport::ScopedEnvironment m_userLocale{"LC_ALL", "C.UTF-8"};
};

int pixels(double width) {
    return static_cast<int>(std::lround(width * 7));
}

TEST_F(SheetEndToEnd, TheWorkbookHoldsEveryBoxInItsCellsAndTheLayersAsShapes) {
    LateBound xls = LateBound::create(u"QorvHTM.qvxXLS");
    std::vector<std::pair<int, int>> progress;
    EventSink* sink = EventSink::create(IID_IqvxXLSEvents, [&](DISPID, DISPPARAMS& p) {
        progress.emplace_back(p.rgvarg[2].lVal, p.rgvarg[1].lVal);
        return S_OK;
    });
    Connection connection = xls.connect(IID_IqvxXLSEvents, sink);
    sink->Release();

    const int total = textBox(xls, 0, 0, 100, 20, u"Total", u"Arial", 10, u"BIUS", 255, 2 | 1 << 2);
    xls.call(u"SetBox", {total, 15, 0x00FF00, 1, 2, 0xFFFF00});
    textBox(xls, 100, 0, 60, 20, u"1234.50", u"Arial", 10, u"", 0, 1);
    textBox(xls, 0, 20, 160, 40, u"Wrapped text here", u"Times New Roman", 12, u"", 0, 2, true);
    textBox(xls, 160, 0, 30, 60, u"Up", u"Arial", 8, u"", 0, 0, false, 90);
    const int floating = textBox(xls, 10, 5, 50, 10, u"Float", u"Arial", 8, u"", 0, 0);
    xls.call(u"SetBox", {floating, 0, 0, 0, 0, 255});
    const int tall = textBox(xls, 0, 60, 190, 600, u"Tall", u"Arial", 8, u"", 0, 0);
    xls.call(u"SetBox", {tall, 8, 0, 2, 1, 16777215});
    textBox(xls, 20, 70, 40, 20, u"Clear", u"Arial", 8, u"", 0, 0);
    const int picture = xls.call(u"AddBox", {190, 0, 40, 60}).toInt();
    xls.put(u"Image", {picture}, writeBitmap().u16string());
    ASSERT_TRUE(xls.call(u"InsertSheet", {u"Vendas", 1, u""}).toBool())
        << text::utf16ToUtf8(xls.get(u"Error").toString());
    // The start, then six cells and two layers.
    ASSERT_EQ(progress.size(), 9u);
    EXPECT_EQ(progress.front(), std::make_pair(8, 0));
    EXPECT_EQ(progress.back(), std::make_pair(0, 8));
    xls.call(u"Clear");
    textBox(xls, 0, 0, 12, 20, u"x", u"Arial", 9, u"", 0, 0);
    ASSERT_TRUE(xls.call(u"InsertSheet", {u"Resumo", 2, u""}).toBool());
    const auto file = m_dir / "vendas.xlsx";
    ASSERT_TRUE(xls.call(u"SaveToFile", {file.u16string(), u"nogrid"}).toBool())
        << text::utf16ToUtf8(xls.get(u"Error").toString());
    EXPECT_EQ(xls.get(u"App").vt, VT_EMPTY);

    const json book = readBack(file);
    ASSERT_EQ(book["sheets"].size(), 2u);
    const json& s1 = book["sheets"][0];
    EXPECT_EQ(s1["title"], "Vendas 1");
    EXPECT_EQ(book["sheets"][1]["title"], "Resumo 2");
    // Only the active (last added) sheet loses its grid lines.
    EXPECT_EQ(s1["grid"], true);
    EXPECT_EQ(book["sheets"][1]["grid"], false);

    const json& a1 = s1["cells"]["A1"];
    EXPECT_EQ(a1["value"], "Total");
    EXPECT_EQ(a1["font"], json::parse(R"({"name": "Arial", "size": 10.0, "bold": true,
        "italic": true, "underline": "single", "strike": true, "color": "FFFF0000"})"));
    EXPECT_EQ(a1["fill"], "FF00FFFF"); // BGR FFFF00: cyan
    EXPECT_EQ(a1["align"]["h"], "center");
    EXPECT_EQ(a1["align"]["v"], "center");
    for (const char* side : {"top", "left", "right", "bottom"}) {
        EXPECT_EQ(a1["border"][side], json::parse(R"(["mediumDashed", "FF00FF00"])")) << side;
    }
    EXPECT_EQ(s1["cells"]["B1"]["value"], 1234.5);
    EXPECT_EQ(s1["cells"]["B1"]["format"], "0.00");
    EXPECT_EQ(s1["cells"]["B1"]["align"]["h"], "right");
    EXPECT_EQ(s1["cells"]["A2"]["value"], "Wrapped text here");
    EXPECT_EQ(s1["cells"]["A2"]["font"]["name"], "Times New Roman");
    EXPECT_EQ(s1["cells"]["A2"]["align"]["wrap"], true);
    EXPECT_EQ(s1["cells"]["C1"]["align"]["rotation"], 90);
    // The tall band: its cell moved below the inserted row of 54 px.
    EXPECT_EQ(s1["cells"]["A4"]["value"], "Tall");
    EXPECT_EQ(s1["cells"]["A4"]["border"]["bottom"], json::parse(R"(["dotted", "FF000000"])"));
    EXPECT_EQ(s1["merged"], json::parse(R"(["A2:B2", "A4:C4", "C1:C2", "D1:D2"])"));
    EXPECT_EQ(s1["heights"], json::parse(R"({"1": 15.0, "2": 30.0, "3": 40.5, "4": 409.5})"));
    const json& widths = s1["widths"];
    EXPECT_EQ(pixels(widths["A"]), 100);
    EXPECT_EQ(pixels(widths["B"]), 60);
    EXPECT_EQ(pixels(widths["C"]), 30);
    EXPECT_EQ(pixels(widths["D"]), 40);
    EXPECT_EQ(pixels(book["sheets"][1]["widths"]["A"]), 12);

    const json& shapes = book["drawings"]["xl/drawings/drawing1.xml"];
    EXPECT_EQ(shapes, json::parse(R"([{"kind": "pic", "text": "", "filled": false},
        {"kind": "sp", "text": "Float", "filled": true},
        {"kind": "sp", "text": "Clear", "filled": false}])"));
}

TEST_F(SheetEndToEnd, AClientsApplicationIsClosedBySavingAndTheNextPageStartsAnother) {
    LateBound xls = LateBound::create(u"QorvHTM.qvxXLS");
    LateBound own = LateBound::create(u"Excel.Application");
    xls.put(u"App", Variant(own.object()));
    textBox(xls, 0, 0, 50, 20, u"first", u"Arial", 10, u"", 0, 0);
    ASSERT_TRUE(xls.call(u"InsertSheet", {u"A", 1, u""}).toBool());
    ASSERT_TRUE(xls.call(u"SaveToFile", {(m_dir / "a.xlsx").u16string(), u""}).toBool());
    EXPECT_THROW(own.get(u"Workbooks"), AutomationError); // it has quit

    ASSERT_TRUE(xls.call(u"InsertSheet", {u"B", 1, u""}).toBool());
    const Variant started = xls.get(u"App");
    ASSERT_EQ(started.vt, VT_DISPATCH);
    EXPECT_NE(started.pdispVal, own.object());
    ASSERT_TRUE(xls.call(u"SaveToFile", {(m_dir / "b.ods").u16string(), u""}).toBool())
        << text::utf16ToUtf8(xls.get(u"Error").toString());
    EXPECT_EQ(readBack(m_dir / "a.xlsx")["sheets"][0]["cells"]["A1"]["value"], "first");
    EXPECT_TRUE(std::filesystem::file_size(m_dir / "b.ods") > 0);
}

// The application quit under the writer (its user closed it, or the client handed in one that
// had quit): SaveToFile says why and lets it go, and the next page starts a new application.
TEST_F(SheetEndToEnd, SavingAfterTheApplicationQuitFailsOnceAndTheNextPageStartsAnother) {
    LateBound xls = LateBound::create(u"QorvHTM.qvxXLS");
    LateBound own = LateBound::create(u"Excel.Application");
    xls.put(u"App", Variant(own.object()));
    textBox(xls, 0, 0, 50, 20, u"lost", u"Arial", 10, u"", 0, 0);
    ASSERT_TRUE(xls.call(u"InsertSheet", {u"A", 1, u""}).toBool());
    own.call(u"Quit");
    const auto lost = m_dir / "lost.xlsx";
    EXPECT_FALSE(xls.call(u"SaveToFile", {lost.u16string(), u""}).toBool());
    EXPECT_FALSE(text::utf16ToUtf8(xls.get(u"Error").toString()).empty());
    EXPECT_EQ(xls.get(u"App").vt, VT_EMPTY);
    EXPECT_FALSE(std::filesystem::exists(lost));

    xls.call(u"Clear");
    textBox(xls, 0, 0, 50, 20, u"kept", u"Arial", 10, u"", 0, 0);
    ASSERT_TRUE(xls.call(u"InsertSheet", {u"B", 1, u""}).toBool())
        << text::utf16ToUtf8(xls.get(u"Error").toString());
    const auto kept = m_dir / "kept.xlsx";
    ASSERT_TRUE(xls.call(u"SaveToFile", {kept.u16string(), u""}).toBool())
        << text::utf16ToUtf8(xls.get(u"Error").toString());
    EXPECT_EQ(readBack(kept)["sheets"][0]["cells"]["A1"]["value"], "kept");
}

TEST_F(SheetEndToEnd, TheHostsRefusalsReachError) {
    LateBound xls = LateBound::create(u"QorvHTM.qvxXLS");
    const int id = xls.call(u"AddBox", {0, 0, 50, 20}).toInt();
    xls.put(u"Text", {id}, u"big");
    xls.call(u"SetFont", {id, u"Arial", 500, u"", 0, 0, false, 0});
    EXPECT_FALSE(xls.call(u"InsertSheet", {u"A", 1, u""}).toBool());
    EXPECT_NE(text::utf16ToUtf8(xls.get(u"Error").toString()).find("font size"), std::string::npos)
        << text::utf16ToUtf8(xls.get(u"Error").toString());

    // The failed page's sheet stays in the open workbook: the next page needs another name.
    xls.call(u"SetFont", {id, u"Arial", 10, u"", 0, 0, false, 0});
    EXPECT_FALSE(xls.call(u"InsertSheet", {u"A", 1, u""}).toBool());
    ASSERT_TRUE(xls.call(u"InsertSheet", {u"B", 1, u""}).toBool())
        << text::utf16ToUtf8(xls.get(u"Error").toString());
    // A name beyond the code page is refused before the host sees it; the workbook stays open.
    const auto unicodeName = m_dir / u"vendas\u0142.xlsx";
    EXPECT_FALSE(xls.call(u"SaveToFile", {unicodeName.u16string(), u""}).toBool());
    EXPECT_EQ(text::utf16ToUtf8(xls.get(u"Error").toString()),
              "The file name can only hold characters of Windows-1252");
    EXPECT_FALSE(std::filesystem::exists(unicodeName));
    EXPECT_EQ(xls.get(u"App").vt, VT_DISPATCH);
    const auto file = m_dir / "out.foo";
    EXPECT_FALSE(xls.call(u"SaveToFile", {file.u16string(), u""}).toBool());
    EXPECT_NE(text::utf16ToUtf8(xls.get(u"Error").toString()).find(".foo"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(xls.get(u"App").vt, VT_EMPTY);
}

} // namespace
} // namespace qof::server
