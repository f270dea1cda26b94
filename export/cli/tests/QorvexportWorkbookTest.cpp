// qorvexport writing workbooks with the spreadsheet host installed beside it (an empty registry
// of the test's own), read back with openpyxl; and its failures, which leave OUT as it was.
#include "testsupport/CompiledLocales.h"
#include "testsupport/PdfPages.h"
#include "testsupport/RunProgram.h"
#include "testsupport/ScratchDir.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace qof::exportcli {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testsupport::readFile;

class QorvexportWorkbook : public testsupport::ScratchDirTest {
protected:
    struct Result {
        int status;
        std::string errors;
    };
    Result run(const fs::path& input, const fs::path& output,
               const std::vector<std::string>& environment = {}) {
        testsupport::ProgramOptions options;
        options.environment = environment;
        options.environment.push_back("QOF_AUTOMATION_REGISTRY=" +
                                      (m_dir / "registry.json").string());
        const testsupport::ProgramResult r = testsupport::runProgram(
            {QORVEXPORT_PATH, input.string(), "-o", output.string()}, options);
        return {r.status, r.err};
    }
    fs::path write(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / name, std::ios::binary) << text;
        return m_dir / name;
    }
    json readBack(const fs::path& file) {
        const testsupport::ProgramResult read =
            testsupport::runProgram({"/usr/bin/python3", READ_WORKBOOK, file.string()});
        std::fputs(read.err.c_str(), stderr);
        EXPECT_EQ(read.status, 0);
        return json::parse(read.out.empty() ? "{}" : read.out);
    }
};

TEST_F(QorvexportWorkbook, WritesOneSheetPerPage) {
    const fs::path input = write("pages.json", R"({"title": "Vendas", "save_options": "nogrid",
      "output": "ignored?",
      "pages": [
        {"boxes": [{"left": 0, "top": 0, "width": 100, "height": 20, "text": "Total",
                    "font": {"name": "Arial", "size": 10, "style": "B"}, "tag": "<b>"},
                   {"left": 100, "top": 0, "width": 60, "height": 20, "text": "42",
                    "font": {"name": "Arial", "size": 10}}],
         "output": "table", "tags_after": "<hr>"},
        {"sheet": "Resumo", "page_number": 9,
         "boxes": [{"left": 0, "top": 0, "width": 50, "height": 20, "text": "x",
                    "font": {"name": "Arial", "size": 10}}]},
        {"boxes": [{"left": 0, "top": 0, "width": 50, "height": 20, "text": "third",
                    "font": {"name": "Arial", "size": 10, "angle": 270}}]}]})");
    // "output" at the top is no key of the document.
    const fs::path out = m_dir / "out.xlsx";
    Result r = run(input, out);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.errors.find("output: unknown key"), std::string::npos) << r.errors;
    EXPECT_FALSE(fs::exists(out));

    std::string text = readFile(input);
    text.erase(text.find("\"output\": \"ignored?\","), 21);
    write("pages.json", text);
    r = run(input, out);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.errors, "");
    const json book = readBack(out);
    ASSERT_EQ(book["sheets"].size(), 3u);
    EXPECT_EQ(book["sheets"][0]["title"], "Vendas 1");
    EXPECT_EQ(book["sheets"][1]["title"], "Resumo 9");
    EXPECT_EQ(book["sheets"][2]["title"], "Vendas 3");
    const json& first = book["sheets"][0]["cells"];
    EXPECT_EQ(first["A1"]["value"], "Total");
    EXPECT_EQ(first["A1"]["font"]["bold"], true);
    EXPECT_EQ(first["B1"]["value"], 42);
    EXPECT_EQ(first["B1"]["format"], "0");
    // 270 degrees is Orientation -90, which the file stores as 180 (90 to 180 turn downwards).
    EXPECT_EQ(book["sheets"][2]["cells"]["A1"]["align"]["rotation"], 180);
    EXPECT_EQ(book["sheets"][2]["grid"], false);
    EXPECT_EQ(book["sheets"][0]["grid"], true);
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2u); // pages.json and out.xlsx: no temporary file left
}

// Two rows of two cells, each row's rule a box one pixel high across both cells at the row's
// top: each rule overlaps two later cells. Both leave the grid, as floating boxes, so that no
// merged blocks overlap.
TEST_F(QorvexportWorkbook, ABoxOverlappingTwoLaterBoxesMovesBoth) {
    json page = json::parse(R"({"boxes": []})");
    const auto add = [&page](int left, int top, int width, int height, const char* text) {
        json box = {{"left", left}, {"top", top}, {"width", width}, {"height", height}};
        if (*text != 0) {
            box["text"] = text;
            box["font"] = {{"name", "Arial"}, {"size", 10}};
        } else {
            box["border"] = {{"type", 1}, {"width", 1}};
        }
        page["boxes"].push_back(box);
    };
    add(0, 0, 100, 20, "A1");
    add(100, 0, 100, 20, "B1");
    for (const int top : {20, 40}) {
        add(0, top, 200, 1, "");
        add(0, top, 100, 20, top == 20 ? "A2" : "A3");
        add(100, top, 100, 20, top == 20 ? "B2" : "B3");
    }
    const fs::path out = m_dir / "rules.xlsx";
    const Result r = run(write("rules.json", json{{"pages", {page}}}.dump()), out);
    ASSERT_EQ(r.status, 0) << r.errors;
    const json book = readBack(out);
    EXPECT_EQ(book["sheets"][0]["merged"], json::parse(R"(["A2:B2", "A4:B4"])"));
    EXPECT_EQ(book["sheets"][0]["cells"]["A1"]["value"], "A1");
    EXPECT_EQ(book["sheets"][0]["cells"]["A2"]["border"]["top"][0], "thin");
    std::vector<std::string> floating;
    for (const json& shape : book["drawings"]["xl/drawings/drawing1.xml"]) {
        floating.push_back(shape["text"]);
    }
    EXPECT_EQ(floating, (std::vector<std::string>{"A2", "B2", "A3", "B3"}));
}

// Texts and font names keep characters beyond Windows-1252, in cells and in floating boxes.
TEST_F(QorvexportWorkbook, TextsKeepEveryCharacter) {
    const std::string text =
        "\u0141\u00f3d\u017a \u6771\u4eac \u0395\u03bb\u03bb\u03ac\u03b4\u03b1 \U0001F600";
    const std::string font = "\uff2d\uff33 \u660e\u671d";
    json page = json::parse(R"({"boxes": []})");
    for (const int left : {0, 10}) { // the second overlaps the first: a floating box
        page["boxes"].push_back({{"left", left},
                                 {"top", 0},
                                 {"width", 100},
                                 {"height", 20},
                                 {"text", text},
                                 {"font", {{"name", font}, {"size", 10}}}});
    }
    const fs::path out = m_dir / "unicode.xlsx";
    const Result r = run(write("unicode.json", json{{"pages", {page}}}.dump()), out);
    ASSERT_EQ(r.status, 0) << r.errors;
    const json book = readBack(out);
    EXPECT_EQ(book["sheets"][0]["cells"]["A1"]["value"], text);
    EXPECT_EQ(book["sheets"][0]["cells"]["A1"]["font"]["name"], font);
    EXPECT_EQ(book["drawings"]["xl/drawings/drawing1.xml"][0]["text"], text);
}

// Pages wider and taller than the paper: with "fitpage" each sheet prints on one sheet of
// paper of the size, orientation and margins asked for; without it a sheet takes several.
TEST_F(QorvexportWorkbook, FitPageSheetsPrintOnePageEach) {
    const auto pages = [](const std::string& options) {
        json page = json::parse(R"({"boxes": []})");
        page["sheet_options"] = options;
        for (int row = 0; row < 60; ++row) {
            for (int column = 0; column < 12; ++column) {
                page["boxes"].push_back({{"left", column * 100},
                                         {"top", row * 20},
                                         {"width", 100},
                                         {"height", 20},
                                         {"text", "cell"},
                                         {"font", {{"name", "Arial"}, {"size", 10}}},
                                         {"border", {{"type", 15}, {"width", 1}}}});
            }
        }
        return json{{"title", "Fit"}, {"pages", {page, page}}};
    };
    const fs::path fit =
        write("fit.json", pages("fitpage paper=1 orientation=2 margins=36,18,36,18").dump());
    Result r = run(fit, m_dir / "fit.xlsx");
    ASSERT_EQ(r.status, 0) << r.errors;
    const json print = readBack(m_dir / "fit.xlsx")["sheets"][1]["print"];
    EXPECT_EQ(print, json::parse(R"({"paper": 1, "orientation": "landscape", "fit": true,
        "fit_wide": 1, "fit_tall": 1, "margins": [0.5, 0.25, 0.5, 0.25]})"));

    r = run(fit, m_dir / "fit.pdf");
    ASSERT_EQ(r.status, 0) << r.errors;
    const testsupport::PdfPages fitted = testsupport::pdfPages(m_dir / "fit.pdf");
    ASSERT_TRUE(fitted.readable) << fitted.report;
    EXPECT_EQ(fitted.count, 2);
    for (const testsupport::PdfPageSize& size : fitted.sizes) {
        EXPECT_EQ(std::make_pair(size.width, size.height), std::make_pair(792.0, 612.0));
    }

    r = run(write("loose.json", pages("").dump()), m_dir / "loose.pdf");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_GT(testsupport::pdfPages(m_dir / "loose.pdf").count, 2);
}

// A box with a text and no font keeps the sheet's default font; borders keep their line style.
TEST_F(QorvexportWorkbook, TextsWithoutAFontAndBorderStylesReadBackAsGiven) {
    const fs::path input = write("plain.json", R"({"pages": [{"boxes": [
        {"width": 60, "height": 20, "text": "x"},
        {"left": 60, "width": 60, "height": 20, "text": "y", "font": {"name": "Arial"}},
        {"left": 120, "width": 60, "height": 20, "border": {"type": 15, "style": 4, "width": 1}},
        {"left": 180, "width": 60, "height": 20, "border": {"type": 15, "style": 1, "width": 2}}]}]})");
    const fs::path out = m_dir / "plain.xlsx";
    const Result r = run(input, out);
    ASSERT_EQ(r.status, 0) << r.errors;
    const json cells = readBack(out)["sheets"][0]["cells"];
    EXPECT_EQ(cells["A1"]["value"], "x");
    EXPECT_EQ(cells["A1"]["font"]["name"], "Calibri");
    EXPECT_EQ(cells["A1"]["font"]["size"], 11.0);
    EXPECT_EQ(cells["B1"]["font"]["name"], "Arial");
    EXPECT_EQ(cells["B1"]["font"]["size"], 11.0);
    EXPECT_EQ(cells["C1"]["border"]["top"][0], "dashDotDot");
    EXPECT_EQ(cells["D1"]["border"]["left"][0], "mediumDashed");
}

TEST_F(QorvexportWorkbook, AnOutputWithoutExtensionIsAWorkbookUnderThatName) {
    const fs::path input = write("one.json", R"({"pages": [{"boxes": [{"width": 10,
        "height": 10, "text": "x", "font": {"name": "Arial", "size": 10}}]}]})");
    const Result r = run(input, m_dir / "report");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(readBack(m_dir / "report")["sheets"][0]["cells"]["A1"]["value"], "x");
}

// The writer builds formats in the user's notation and the host reads them back with the same
// separators, so the file holds locale-free codes whatever the process's own locale. The writer
// puts one group per thousands separator: "1.234.567" is "#.###.##0", stored "#,###,##0".
TEST_F(QorvexportWorkbook, NumbersUnderACommaDecimalLocaleGetLocaleFreeCodes) {
    const testsupport::CompiledLocales locales({"pt_BR"});
    ASSERT_TRUE(locales.built()) << locales.failure();
    json pages = json::parse(R"({"pages": [{"boxes": []}]})");
    int left = 0;
    for (const char* text : {"1.234,50", "12,5", "1.234.567"}) {
        pages["pages"][0]["boxes"].push_back({{"left", left},
                                              {"top", 0},
                                              {"width", 80},
                                              {"height", 20},
                                              {"text", text},
                                              {"font", {{"name", "Arial"}, {"size", 10}}}});
        left += 80;
    }
    const fs::path out = m_dir / "numbers.xlsx";
    // In the sanitizer build: glibc's newlocale keeps its copy of LOCPATH (as the test programs'
    // own suppressions say).
    const fs::path suppressions = write("lsan.supp", "leak:__argz_add_sep\n");
    const Result r = run(write("numbers.json", pages.dump()), out,
                         {locales.locpath(), "LC_ALL=pt_BR.UTF-8",
                          "LSAN_OPTIONS=suppressions=" + suppressions.string()});
    ASSERT_EQ(r.status, 0) << r.errors;
    const json cells = readBack(out)["sheets"][0]["cells"];
    const std::pair<const char*, std::pair<const char*, double>> expected[] = {
        {"A1", {"#,##0.00", 1234.5}}, {"B1", {"0.0", 12.5}}, {"C1", {"#,###,##0", 1234567}}};
    for (const auto& [cell, formatAndValue] : expected) {
        SCOPED_TRACE(cell);
        EXPECT_EQ(cells[cell]["format"], formatAndValue.first);
        EXPECT_EQ(cells[cell]["value"], formatAndValue.second);
    }
}

// A JPEG that ends early is placed with the rows it has; the decoder's notes about it stay off
// standard error, which holds failures only.
TEST_F(QorvexportWorkbook, APictureDecodedWithNotesPrintsNothing) {
    const std::string hex =
        "ffd8ffe000104a46494600010100000100010000ffdb004300030202020202030202020303030304"
        "060404040404080606050609080a0a090809090a0c0f0c0a0b0e0b09090d110d0e0f101011100a0c"
        "12131210130f101010ffdb00430103030304030408040408100b090b101010101010101010101010"
        "1010101010101010101010101010101010101010101010101010101010101010101010101010ffc0"
        "0011080040004003011100021101031101ffc4001500010100000000000000000000000000000008"
        "ffc40014100100000000000000000000000000000000ffc400160101010100000000000000000000"
        "000000000709ffc40014110100000000000000000000000000000000ffda000c0301000211031100"
        "3f009d10c6a98000000000000000000000000000";
    std::string jpeg;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        jpeg += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    const fs::path picture = write("cut.jpg", jpeg);
    const fs::path input = write("picture.json", R"({"pages": [{"boxes": [{"width": 10,
        "height": 10, "image": ")" + picture.string() +
                                                     R"("}]}]})");
    const Result r = run(input, m_dir / "out.xlsx");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.errors, "");
}

TEST_F(QorvexportWorkbook, FailuresPrintErrorExitWithTwoAndLeaveOutAsItWas) {
    const fs::path bigFont = write("bigfont.json", R"({"pages": [{"boxes": [{"width": 10,
        "height": 10, "text": "x", "font": {"name": "Arial", "size": 500}}]}]})");
    const fs::path good = write("good.json", R"({"pages": [{"boxes": [{"width": 10,
        "height": 10, "text": "x", "font": {"name": "Arial", "size": 10}}]}]})");
    const fs::path previous = write("previous.xlsx", "previous");
    // A PNG cut inside its image data: the refusal is one line, without libpng's own.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x04\0\0\0\x04\x08\x02\0\0\0&\x93"
                          "\t)\0\0\0\x0fIDATx\x9c\x63\xf8\xcf\xc0\xf0\x1f",
                          50);
    const fs::path cut = write("cut.png", png);
    const fs::path cutPicture =
        write("cutpicture.json", R"({"pages": [{"boxes": [{"width": 10, "height": 10, "image": ")" +
                                     cut.string() + R"("}]}]})");
    struct Case {
        fs::path input;
        fs::path output;
        std::string message;
    };
    const Case cases[] = {
        {bigFont, previous,
         "qorvexport: " + bigFont.string() + ": pages[0]: InsertSheet failed: the font size"},
        {cutPicture, previous,
         "qorvexport: " + cutPicture.string() +
             ": pages[0]: InsertSheet failed: the picture file \"" + cut.string() +
             "\" is no PNG, JPEG, GIF or BMP picture that can be read\n"},
        // The host's whole message, a NUL in the name shown rather than ending the line.
        {write("nul.json", R"({"pages": [{"sheet": "a\u0000b"}]})"), previous,
         "qorvexport: " + (m_dir / "nul.json").string() +
             ": pages[0]: InsertSheet failed: the sheet name \"a\\x00b 1\" holds a control "
             "character, which a sheet name cannot hold\n"},
        // Refused before any sheet is built: nothing is left behind, not even a temporary file.
        {good, m_dir / "out.foo",
         "qorvexport: cannot write " + (m_dir / "out.foo").string() +
             ": the extension .foo is none of .html and .htm (HTML) or .xlsx, .ods, .xls, .csv "
             "and .pdf (a workbook)\n"},
        // The name is checked before the input is even read.
        {m_dir / "missing.json", m_dir / "out.docx",
         "qorvexport: cannot write " + (m_dir / "out.docx").string() +
             ": the extension .docx is none of"},
        {good, m_dir / "vendas\u20ac\u0142.xlsx",
         "qorvexport: cannot write " + (m_dir / "vendas\u20ac\u0142.xlsx").string() +
             ": a workbook name can only hold characters of Windows-1252\n"},
        {write("empty.json", "{}"), m_dir / "empty.xlsx",
         "qorvexport: " + (m_dir / "empty.json").string() +
             ": pages: no pages: a workbook needs at least one page\n"},
        {write("nopages.json", R"({"pages": []})"), m_dir / "nopages.xlsx",
         "qorvexport: " + (m_dir / "nopages.json").string() +
             ": pages: no pages: a workbook needs at least one page\n"},
        {good, m_dir / "no" / "out.xlsx",
         "qorvexport: cannot create a temporary folder beside " +
             (m_dir / "no" / "out.xlsx").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const Result r = run(c.input, c.output);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.errors.substr(0, c.message.size()), c.message) << r.errors;
        if (c.output == previous) {
            EXPECT_EQ(readFile(previous), "previous");
        } else {
            EXPECT_FALSE(fs::exists(c.output));
        }
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
        files += entry.path().filename().string().front() == '.' ? 100 : 1;
    }
    EXPECT_EQ(files, 8u); // the six inputs, the cut picture and previous.xlsx
}

} // namespace
} // namespace qof::exportcli
