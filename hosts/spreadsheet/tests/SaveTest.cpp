// Saving by file type, atomic replacement, repeatable bytes, the zip archive and XML escapes.
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/xlsx/PackageWriter.h"
#include "hosts/spreadsheet/xlsx/SaveWorkbook.h"
#include "hosts/spreadsheet/xlsx/SheetPart.h"
#include "hosts/spreadsheet/xlsx/XmlText.h"
#include "hosts/spreadsheet/xlsx/ZipBuilder.h"
#include "platform/files/ReplaceFile.h"
#include "testsupport/RunProgram.h"
#include "testsupport/ScratchDir.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace qof::sheethost {
namespace {

namespace fs = std::filesystem;
using testsupport::readFile;

std::vector<std::string> folderEntries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class Saving : public testsupport::ScratchDirTest {
protected:
    void SetUp() override {
        ScratchDirTest::SetUp();
        m_book.sheet(0).setText(1, 1, "Vendas");
        m_book.sheet(0).setNumber(2, 1, 12.5);
        // Conversions make their folders under TMPDIR: one of the test's own to see them go.
        m_tmp = m_dir / "tmp";
        fs::create_directories(m_tmp);
        ::setenv("TMPDIR", m_tmp.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("TMPDIR");
        ScratchDirTest::TearDown();
    }
    std::string script(const std::string& name, const std::string& body) {
        const fs::path path = m_dir / name;
        EXPECT_TRUE(qof::files::replaceFile(path.string(), "#!/bin/sh\n" + body + "\n"));
        ::chmod(path.c_str(), 0755);
        return path.string();
    }

    Workbook m_book;
    fs::path m_tmp;
};

TEST_F(Saving, ByExtensionXlsxOrNone) {
    const std::string plain = (m_dir / "vendas").string();
    EXPECT_EQ(saveWorkbook(m_book, plain), plain + ".xlsx");
    const std::string upper = (m_dir / "Vendas.XLSX").string();
    EXPECT_EQ(saveWorkbook(m_book, upper), upper);
    const std::string dotted = (m_dir / "v1.0" / "livro").string();
    fs::create_directories(m_dir / "v1.0");
    EXPECT_EQ(saveWorkbook(m_book, dotted), dotted + ".xlsx");
    for (const std::string& path : {plain + ".xlsx", upper, dotted + ".xlsx"}) {
        EXPECT_EQ(readFile(path).substr(0, 2), "PK") << path;
    }
}

TEST_F(Saving, OtherExtensionsAreRefusedAndWriteNothing) {
    const std::string path = (m_dir / "vendas.docx").string();
    try {
        saveWorkbook(m_book, path);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the workbook cannot be saved as \"" + path +
                      "\": the file type .docx is not one of .xlsx, .ods, .xls, .csv and .pdf");
    }
    EXPECT_THROW(saveWorkbook(m_book, (m_dir / "folder/").string()), SheetError);
    EXPECT_EQ(folderEntries(m_dir), std::vector<std::string>{"tmp"});
}

TEST_F(Saving, AFailedSaveLeavesTheOldFileAndNothingElse) {
    const std::string existing = (m_dir / "old.csv").string();
    ASSERT_TRUE(qof::files::replaceFile(existing, "old contents"));
    SaveOptions missing;
    missing.officeProgram = (m_dir / "no-such-office").string();
    try {
        saveWorkbook(m_book, existing, missing);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "the workbook cannot be saved as .csv: that needs LibreOffice, and its "
                  "program \"" +
                      missing.officeProgram +
                      "\" is not installed (saving as .xlsx needs nothing else)");
    }
    SaveOptions failing;
    failing.officeProgram = script("failing-office", "echo 'Error: source file could not be "
                                                     "loaded' >&2; exit 1");
    try {
        saveWorkbook(m_book, existing, failing);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_STREQ(e.what(), "LibreOffice could not convert the workbook to .csv (Error: "
                               "source file could not be loaded)");
    }
    SaveOptions slow;
    slow.officeProgram = script("slow-office", "sleep 30");
    slow.conversionTimeLimit = std::chrono::seconds(1);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THROW(saveWorkbook(m_book, existing, slow), SheetError);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(20));

    // A directory in the way of an .xlsx: the rename fails.
    fs::create_directories(m_dir / "taken.xlsx");
    EXPECT_THROW(saveWorkbook(m_book, (m_dir / "taken.xlsx").string()), SheetError);

    EXPECT_EQ(readFile(existing), "old contents");
    EXPECT_TRUE(fs::is_empty(m_dir / "taken.xlsx"));
    EXPECT_TRUE(fs::is_empty(m_tmp)); // the conversion folders are gone
    EXPECT_EQ(folderEntries(m_dir), (std::vector<std::string>{"failing-office", "old.csv",
                                                              "slow-office", "taken.xlsx", "tmp"}));
}

// Ctrl-C while LibreOffice converts: its process group (which the terminal's Ctrl-C does not
// reach) is stopped at once, its folder goes, nothing is written, and the signal then ends the
// program as it would have.
TEST_F(Saving, AStopSignalEndsTheConversionAndEveryProgramOfIt) {
    const fs::path helperPid = m_dir / "helper.pid";
    SaveOptions hanging;
    hanging.officeProgram =
        script("hanging-office", "sleep 60 & echo $! > " + helperPid.string() + "; wait");
    const std::string out = (m_dir / "out.ods").string();
    const pid_t child = ::fork();
    if (child == 0) {
        std::signal(SIGINT, SIG_DFL);
        try {
            saveWorkbook(m_book, out, hanging);
        } catch (const SheetError&) {
            ::_exit(3); // the signal should have ended the process first
        }
        ::_exit(0);
    }
    ASSERT_GT(child, 0);
    // The helper's number, once the office program has written it.
    std::string written;
    for (int i = 0; i < 1000 && !written.ends_with('\n'); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        written = readFile(helperPid);
    }
    ASSERT_TRUE(written.ends_with('\n')) << "the office program did not start";
    const pid_t helper = std::stoi(written);
    const auto started = std::chrono::steady_clock::now();
    ::kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
    // The helper LibreOffice started is gone too (reaped by whoever adopted it).
    bool helperGone = false;
    for (int i = 0; i < 500 && !helperGone; ++i) {
        helperGone =
            ::kill(helper, 0) != 0 ||
            readFile("/proc/" + std::to_string(helper) + "/stat").find(") Z ") != std::string::npos;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(helperGone);
    if (!helperGone) {
        ::kill(helper, SIGKILL);
    }
    EXPECT_TRUE(fs::is_empty(m_tmp));
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(Saving, TheSameWorkbookGivesTheSameBytes) {
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    m_book.sheet(0).addRectangle(10, 10, 50, 20);
    m_book.sheet(0).setFontBold(CellRange::cell(1, 1), true);
    const std::string first = buildPackage(m_book);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100)); // the clock moves on
    const std::string second = buildPackage(m_book);
    ::unsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(first, second);
}

// What an independent reader (python's zipfile) finds in an archive, every entry's CRC checked:
// the number of entries, the last one's name, and the size of `shown` and its rows.
std::string readZip(const fs::path& file, const std::string& shown) {
    const char* const script = R"(import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
d = z.read(sys.argv[2])
print(len(z.infolist()), z.infolist()[-1].filename, len(d), d.count(b"<row "))
)";
    const testsupport::ProgramResult r =
        testsupport::runProgram({"/usr/bin/python3", "-c", script, file.string(), shown});
    EXPECT_EQ(r.status, 0) << r.err;
    return r.out;
}

// A sheet whose text is many times the piece the package writer hands the archive at once:
// every row reaches the reader, and the same workbook still gives the same bytes.
TEST_F(Saving, ALargeSheetIsWrittenInPieces) {
    ::setenv("SOURCE_DATE_EPOCH", "1700000000", 1);
    for (int r = 1; r <= 3000; ++r) {
        m_book.sheet(0).setText(r, 1, "Item " + std::to_string(r));
        m_book.sheet(0).setNumber(r, 2, r + 0.5);
        m_book.sheet(0).setFontBold(CellRange::cell(r, 3), r % 2 == 0);
    }
    const std::string first = buildPackage(m_book);
    EXPECT_EQ(first, buildPackage(m_book));
    ::unsetenv("SOURCE_DATE_EPOCH");
    const fs::path out = m_dir / "large.xlsx";
    ASSERT_TRUE(qof::files::replaceFile(out.string(), first));
    std::istringstream read(readZip(out, "xl/worksheets/sheet1.xml"));
    std::size_t entries = 0, size = 0, rows = 0;
    std::string last;
    read >> entries >> last >> size >> rows;
    EXPECT_EQ(entries, 9u);
    EXPECT_EQ(last, "xl/worksheets/sheet1.xml");
    EXPECT_GT(size, 4 * kSheetPartPiece);
    EXPECT_EQ(rows, 3000u);
}

// Entries given whole or in pieces of any size give the same archive; past 65,535 entries the
// count goes into a zip64 end record, which readers find.
TEST_F(Saving, ZipEntriesInPiecesAndPastTheCountOfTheEndRecord) {
    std::string text;
    for (int i = 0; i < 20000; ++i) {
        text += "<row r=\"" + std::to_string(i) + "\"/>";
    }
    ZipBuilder whole;
    whole.add("a.xml", text);
    whole.add("b.bin", std::string("\0\x01\xff", 3));
    ZipBuilder pieces;
    pieces.begin("a.xml");
    for (std::size_t at = 0; at < text.size(); at += 7777) {
        pieces.write(std::string_view(text).substr(at, 7777));
    }
    pieces.begin("b.bin");
    pieces.write(std::string("\0\x01", 2));
    pieces.write({});
    pieces.write("\xff");
    const std::string archive = whole.finish();
    EXPECT_EQ(archive, pieces.finish());
    ASSERT_TRUE(qof::files::replaceFile((m_dir / "two.zip").string(), archive));
    EXPECT_EQ(readZip(m_dir / "two.zip", "a.xml"),
              "2 b.bin " + std::to_string(text.size()) + " 20000\n");

    for (const int count : {65535, 65536}) {
        ZipBuilder many;
        for (int i = 1; i <= count; ++i) {
            many.add("e" + std::to_string(i), "x");
        }
        const fs::path file = m_dir / ("many" + std::to_string(count) + ".zip");
        ASSERT_TRUE(qof::files::replaceFile(file.string(), many.finish()));
        EXPECT_EQ(readZip(file, "e1"),
                  std::to_string(count) + " e" + std::to_string(count) + " 1 0\n");
    }
}

TEST(XmlText, EscapesAsTheFormatDefines) {
    const std::pair<std::string, std::string> cellTexts[] = {
        {"a&b<c>\"d\"", "a&amp;b&lt;c&gt;\"d\""},
        {std::string("\x01x\x1f", 3), "_x0001_x_x001F_"},
        {"tab\tline\nend", "tab\tline\nend"},
        {"cr\r\n", "cr_x000D_\n"},
        {"_x0041_ stays", "_x005F_x0041_ stays"},
        {"_x41_ and _xZZZZ_", "_x41_ and _xZZZZ_"},
        {"bad \xff byte", "bad _x00FF_ byte"},
        {"\xef\xbf\xbe", "_xFFFE_"},
        {"ação €", "ação €"},
    };
    for (const auto& [text, expected] : cellTexts) {
        std::string out;
        xml::appendCellText(out, text);
        EXPECT_EQ(out, expected) << text;
    }
    EXPECT_EQ(xml::attribute("a\"b\t\x01<"), "\"a&quot;b&#9;&lt;\"");
    std::string drawing;
    xml::appendText(drawing, std::string("x\x02y", 3));
    EXPECT_EQ(drawing, "xy");
    EXPECT_TRUE(xml::needsPreserve(" lead"));
    EXPECT_FALSE(xml::needsPreserve("in side"));
    std::string number;
    xml::appendNumber(number, 0.1);
    xml::appendNumber(number += ' ', 1234567.5);
    xml::appendNumber(number += ' ', 1e20);
    EXPECT_EQ(number, "0.1 1234567.5 1e+20");
}

} // namespace
} // namespace qof::sheethost
