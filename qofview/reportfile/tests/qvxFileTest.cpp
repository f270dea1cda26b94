#include "qofview/reportfile/qvxFile.h"

#include "platform/printing/MemoryPrinters.h"
#include "qofview/reportfile/tests/ReportFixture.h"

#include <gtest/gtest.h>
#include <set>

namespace qof::reportfile {
namespace {

using engine::ReportFileWriter;
using test::linesReport;
using test::TempFolder;

qvxErrorCode raisedBy(const std::function<void()>& call) {
    try {
        call();
    } catch (const qvxError& error) {
        return error.code();
    }
    ADD_FAILURE() << "no error raised";
    return qvxErrorCode{};
}

TEST(qvxError, CarriesNumberDescriptionAndSource) {
    const struct {
        qvxErrorCode code;
        std::int32_t number;
        std::string description;
        std::string sourceSuffix;
    } cases[] = {
        {qvxErrorCode::FileNotFound, 53, "File not found", ".VBError"},
        {qvxErrorCode::FileAlreadyOpen, 55, "File already open", ".VBError"},
        {qvxErrorCode::PathFileAccess, 75, "Path/File access error", ".VBError"},
        {qvxErrorCode::NotSupported, -2147220503, "Esse arquivo não é suportado", ".qvxPages"},
        {qvxErrorCode::VersionNotSupported, -2147220502, "Essa versão de arquivo não é suportada",
         ".qvxPages"},
        {qvxErrorCode::NotOpen, -2147220501, "Arquivo não está aberto", ".qvxPages"},
        {qvxErrorCode::PageNotFound, -2147220500, "Página não encontrada", ".qvxPages"},
    };
    for (const auto& c : cases) {
        const qvxError error(c.code);
        EXPECT_EQ(error.number(), c.number);
        EXPECT_EQ(error.description(), c.description);
        EXPECT_EQ(error.source(), "qof_reportfile_tests" + c.sourceSuffix);
    }
}

class qvxFileTest : public ::testing::Test {
protected:
    TempFolder folder;
    printing::MemoryPrinters printers;
    qvxFile file{printers};
};

TEST_F(qvxFileTest, RefusesFilesItCannotReadAndStaysClosed) {
    const std::string good = linesReport(2).bytes();
    auto patched = [&](std::size_t offset, const std::string& bytes) {
        return good.substr(0, offset) + bytes + good.substr(offset + bytes.size());
    };
    auto withHeader = [](auto change) {
        ReportFileWriter report = linesReport(2);
        change(report.header);
        return report.bytes();
    };
    std::filesystem::create_directory(folder.file("folder.qof"));

    const struct {
        const char* what;
        std::string name;
        std::optional<std::string> bytes;
        qvxErrorCode expected;
    } cases[] = {
        {"empty name", "", std::nullopt, qvxErrorCode::FileNotFound},
        {"missing file", "missing.qof", std::nullopt, qvxErrorCode::FileNotFound},
        {"folder", "folder.qof", std::nullopt, qvxErrorCode::FileNotFound},
        {"lower-case tag", "a.qof", patched(0, "qof"), qvxErrorCode::NotSupported},
        {"one letter off", "b.qof", patched(0, "QOG"), qvxErrorCode::NotSupported},
        {"shorter than the tag", "c.qof", std::string("QO"), qvxErrorCode::NotSupported},
        {"version 003", "d.qof", patched(3, "003"), qvxErrorCode::VersionNotSupported},
        {"version 010", "e.qof", patched(3, "010"), qvxErrorCode::VersionNotSupported},
        {"header cut short", "f.qof", good.substr(0, 60), qvxErrorCode::NotSupported},
        {"end page below start page", "g.qof", withHeader([](auto& h) { h.endPage = 0; }),
         qvxErrorCode::NotSupported},
        {"page index past the end", "h.qof",
         withHeader([](auto& h) { h.pageIndexPos = static_cast<std::int32_t>(2000); }),
         qvxErrorCode::NotSupported},
        {"page index longer than the file", "i.qof",
         withHeader([](auto& h) { h.endPage = 1000000; }), qvxErrorCode::NotSupported},
        {"name table outside", "j.qof", withHeader([](auto& h) { h.nameTablePos = 0; }),
         qvxErrorCode::NotSupported},
        {"name table of negative length", "k.qof", withHeader([](auto& h) { h.nameTableLen = -1; }),
         qvxErrorCode::NotSupported},
        {"printer name past the end", "l.qof", withHeader([](auto& h) { h.deviceNameLen = 5000; }),
         qvxErrorCode::NotSupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = c.bytes ? folder.write(c.name, *c.bytes) : folder.file(c.name);
        EXPECT_EQ(raisedBy([&] { file.OpenFile(c.name.empty() ? "" : path); }), c.expected);
        EXPECT_FALSE(file.Ready());
        EXPECT_EQ(raisedBy([&] { file.MarginLeft(); }), qvxErrorCode::NotOpen);
    }
}

TEST_F(qvxFileTest, RefusesPageIndexEntriesOutsideTheFile) {
    for (const std::int32_t entry : {0, -5, 100000}) {
        ReportFileWriter report = linesReport(2);
        report.pageIndexOverride = {report.itemPosition(0, 0), entry};
        const auto path = folder.write("index.qof", report);
        EXPECT_EQ(raisedBy([&] { file.OpenFile(path); }), qvxErrorCode::NotSupported) << entry;
        EXPECT_FALSE(file.Ready());
    }
}

TEST_F(qvxFileTest, EveryPropertyButReadyNeedsAnOpenFile) {
    const std::vector<std::function<void()>> reads{
        [&] { file.StartPage(); },    [&] { file.EndPage(); },     [&] { file.DeviceName(); },
        [&] { file.PaperSize(); },    [&] { file.MarginTop(); },   [&] { file.MarginRight(); },
        [&] { file.MarginBottom(); }, [&] { file.FullPaper(); },   [&] { file.PaperWidth(); },
        [&] { file.PaperHeight(); },  [&] { file.UserPaper(); },   [&] { file.Orientation(); },
        [&] { file.Names(); },        [&] { file.StartDoc(true); }};
    for (const auto& read : reads) {
        EXPECT_EQ(raisedBy(read), qvxErrorCode::NotOpen);
    }
    EXPECT_FALSE(file.Ready());
}

TEST_F(qvxFileTest, ReadsTheHeader) {
    ReportFileWriter report = linesReport(3);
    auto& h = report.header;
    h.startPage = 7;
    h.marginLeft = 100.5;
    h.marginTop = 200;
    h.marginRight = 300;
    h.marginBottom = 400;
    h.paperSize = 256;
    h.paperWidth = 12000.25;
    h.paperHeight = 18000;
    h.orientation = 2;
    h.fullPaper = engine::kTrue;
    h.userPaper = 1;
    h.unicodeText = 1;
    report.deviceName = "Impressora \xC7"; // Windows-1252 C-cedilla

    ASSERT_TRUE(file.OpenFile(folder.write("header.qof", report)));
    EXPECT_TRUE(file.Ready());
    EXPECT_EQ(file.StartPage(), 7);
    EXPECT_EQ(file.EndPage(), 9);
    EXPECT_EQ(file.PaperSize(), 256);
    EXPECT_EQ(file.MarginLeft(), 100.5);
    EXPECT_EQ(file.MarginTop(), 200);
    EXPECT_EQ(file.MarginRight(), 300);
    EXPECT_EQ(file.MarginBottom(), 400);
    EXPECT_EQ(file.PaperWidth(), 12000.25);
    EXPECT_EQ(file.PaperHeight(), 18000);
    EXPECT_EQ(file.Orientation(), 2);
    EXPECT_TRUE(file.FullPaper());
    EXPECT_TRUE(file.UserPaper());
    EXPECT_TRUE(file.UnicodeText());
    EXPECT_EQ(file.Version(), 2);
    EXPECT_EQ(file.DeviceName(), "Impressora Ç");
}

TEST_F(qvxFileTest, ReadsAnySpellingOfTheVersion) {
    const std::pair<const char*, int> cases[] = {{"002", 2}, {"  2", 2}, {"2  ", 2},
                                                 {"001", 1}, {" 1 ", 1}, {"abc", 0}};
    for (const auto& [spelling, version] : cases) {
        ReportFileWriter report = linesReport(1);
        report.header.version = spelling;
        ASSERT_TRUE(file.OpenFile(folder.write("version.qof", report))) << spelling;
        EXPECT_EQ(file.Version(), version) << spelling;
        file.CloseFile();
    }
}

TEST_F(qvxFileTest, SplitsTheNameTable) {
    const std::pair<std::string, std::vector<std::u16string>> cases[] = {
        {"Arial;Times New Roman;", {u"", u"Arial", u"Times New Roman"}},
        {"Arial;Times New Roman", {u"", u"Arial"}},
        {"", {u""}},
        {";;", {u"", u"", u""}},
        {"Caf\xE9;", {u"", u"Café"}},
    };
    for (const auto& [table, names] : cases) {
        ReportFileWriter report = linesReport(1);
        report.nameTable = table;
        ASSERT_TRUE(file.OpenFile(folder.write("names.qof", report)));
        EXPECT_EQ(file.Names(), names) << table;
        file.CloseFile();
    }
}

TEST_F(qvxFileTest, AppendsTheExtensionOnlyToANameWithoutAnyDot) {
    folder.write("plain.qof", linesReport(1));
    EXPECT_TRUE(file.OpenFile(folder.file("plain")));
    file.CloseFile();

    std::filesystem::create_directory(folder.file("a.dir"));
    folder.write("a.dir/report.qof", linesReport(1));
    // The dot of the folder counts: nothing is appended and the bare name does not exist.
    EXPECT_EQ(raisedBy([&] { file.OpenFile(folder.file("a.dir/report")); }),
              qvxErrorCode::FileNotFound);
}

TEST_F(qvxFileTest, SecondOpenRaises55AndKeepsTheFirstFile) {
    ASSERT_TRUE(file.OpenFile(folder.write("one.qof", linesReport(4))));
    EXPECT_EQ(raisedBy([&] { file.OpenFile(folder.write("two.qof", linesReport(1))); }),
              qvxErrorCode::FileAlreadyOpen);
    EXPECT_TRUE(file.Ready());
    EXPECT_EQ(file.EndPage(), 4);
    test::RecordingVisitor page;
    file.PrintPage(page, 4);
    EXPECT_EQ(page.kinds(), "L");
}

// Refuses to open the files whose names it holds, as a file locked by another program would.
class RefusingFile : public qvxFile {
public:
    using qvxFile::qvxFile;
    std::set<std::string> refused;
    bool refuseCopies = false;

protected:
    int openDescriptor(const std::string& path) const override {
        const bool copy = std::filesystem::path(path).filename().string().rfind("qof", 0) == 0;
        if (refused.count(path) != 0 || (copy && refuseCopies)) {
            return -1;
        }
        return qvxFile::openDescriptor(path);
    }
};

TEST_F(qvxFileTest, OpensATemporaryCopyWhenTheFileRefusesAndDeletesIt) {
    RefusingFile locked(printers);
    const auto path = folder.write("locked.qof", linesReport(2));
    locked.refused.insert(path);

    ASSERT_TRUE(locked.OpenFile(path));
    const auto copies = folder.others({"locked.qof"});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].rfind("qof", 0), 0u);
    EXPECT_EQ(locked.EndPage(), 2);
    locked.CloseFile();
    EXPECT_TRUE(folder.others({"locked.qof"}).empty());
    locked.CloseFile();
    EXPECT_FALSE(locked.Ready());
}

TEST_F(qvxFileTest, LeavesNoTemporaryCopyBehindWhenOpeningFails) {
    RefusingFile locked(printers);
    const auto path = folder.write("locked.qof", linesReport(1));
    locked.refused.insert(path);
    locked.refuseCopies = true;
    EXPECT_EQ(raisedBy([&] { locked.OpenFile(path); }), qvxErrorCode::PathFileAccess);
    EXPECT_FALSE(locked.Ready());
    EXPECT_TRUE(folder.others({"locked.qof"}).empty());

    const auto notReport = folder.write("text.qof", "plain text, no report");
    locked.refused.insert(notReport);
    locked.refuseCopies = false;
    EXPECT_EQ(raisedBy([&] { locked.OpenFile(notReport); }), qvxErrorCode::NotSupported);
    EXPECT_TRUE(folder.others({"locked.qof", "text.qof"}).empty());
}

class PrinterSelection : public qvxFileTest {
protected:
    printing::MemoryPrinter& office = printers.add("Office");
    printing::MemoryPrinter& labelsA = printers.add("Labels", "usb://a");
    printing::MemoryPrinter& labelsB = printers.add("Labels", "usb://b");

    std::string report(std::int32_t paperSize, const std::string& deviceName) {
        ReportFileWriter writer = linesReport(1);
        writer.header.paperSize = paperSize;
        writer.header.paperWidth = 10000.5;
        writer.header.paperHeight = 14000.5;
        writer.header.orientation = 2;
        writer.deviceName = deviceName;
        return folder.write("printer.qof", writer);
    }
};

TEST_F(PrinterSelection, SelectsTheLastPrinterOfTheNameAndAppliesPaperAndOrientation) {
    ASSERT_TRUE(file.OpenFile(report(1, "Labels")));
    EXPECT_EQ(printers.currentIndex(), 2);
    EXPECT_FALSE(office.trackDefault());
    EXPECT_EQ(labelsB.calls(), (std::vector<std::string>{"setPaperSize(1)", "setOrientation(2)"}));
    EXPECT_EQ(labelsB.paperSize(), 1);
    EXPECT_EQ(labelsB.orientation(), 2);
}

TEST_F(PrinterSelection, KeepsTheCurrentPrinterForAnUnknownOrDifferentlyWrittenName) {
    for (const char* name : {"Nowhere", "labels"}) {
        ASSERT_TRUE(file.OpenFile(report(9, name)));
        EXPECT_EQ(printers.currentIndex(), 0) << name;
        EXPECT_EQ(office.orientation(), 2);
        EXPECT_EQ(file.DeviceName(), name);
        file.CloseFile();
    }
    EXPECT_EQ(printers.selections(), 0);
}

TEST_F(PrinterSelection, GivesAUserDefinedPaperItsSizeInWholeTwips) {
    ASSERT_TRUE(file.OpenFile(report(256, "Office")));
    EXPECT_EQ(office.calls(), (std::vector<std::string>{"setPaperSize(256)", "setWidth(10000)",
                                                        "setHeight(14000)", "setOrientation(2)"}));
    EXPECT_TRUE(office.trackDefault()); // already the current printer: no search
}

TEST_F(PrinterSelection, SkipsFailingPrinterStatements) {
    office.failOn("setPaperSize");
    office.failOn("setWidth");
    office.setPhysicalOffsets(100, 50);
    office.setTwipsPerPixel(6, 4);
    ASSERT_TRUE(file.OpenFile(report(256, "Office")));
    EXPECT_EQ(office.calls(), (std::vector<std::string>{"setHeight(14000)", "setOrientation(2)"}));
    EXPECT_EQ(file.PrintableLeft(), 600);
    EXPECT_EQ(file.PrintableTop(), 200);
    file.CloseFile();

    office.failOn("physicalOffsetY");
    ASSERT_TRUE(file.OpenFile(report(9, "Office")));
    EXPECT_EQ(file.PrintableLeft(), 0);
    EXPECT_EQ(file.PrintableTop(), 0);
}

TEST_F(PrinterSelection, WritingDeviceNameSelectsWithoutChangingTheStoredName) {
    ASSERT_TRUE(file.OpenFile(report(9, "Office")));
    file.setDeviceName("Labels");
    EXPECT_EQ(printers.currentIndex(), 2);
    EXPECT_EQ(labelsB.paperSize(), 9);
    EXPECT_EQ(file.DeviceName(), "Office");
}

TEST(qvxFileWithoutPrinters, OpensAndDrawsForTheScreen) {
    TempFolder folder;
    printing::MemoryPrinters none;
    qvxFile file(none, 12, 10);
    ASSERT_TRUE(file.OpenFile(folder.write("plain.qof", linesReport(1))));
    EXPECT_EQ(file.PixelWidth(), 12);
    EXPECT_EQ(file.PixelHeight(), 10);
    EXPECT_EQ(file.OffsetX(), 720);
}

TEST_F(qvxFileTest, StartDocSetsScaleAndOffsetsForScreenAndPrinter) {
    auto& printer = printers.add("Office");
    printer.setTwipsPerPixel(2.4, 4.8);
    const struct {
        bool fullPaper;
        double marginLeft, marginTop;
        int offsetX, offsetY; // printer pixels: 2.4 and 4.8 twips each
        double screenX, screenY, printerX, printerY;
    } cases[] = {
        {false, 0, 0, 125, 0, 300, 0, 0, 0},
        {false, 720, 1440, 125, 125, 720, 1440, 420, 840},
        {true, 200, 300, 125, 125, 200, 300, -100, -300},
        {true, 720, 720, 0, 0, 720, 720, 720, 720},
    };
    for (const auto& c : cases) {
        ReportFileWriter writer = linesReport(1);
        writer.header.fullPaper = c.fullPaper ? engine::kTrue : engine::kFalse;
        writer.header.marginLeft = c.marginLeft;
        writer.header.marginTop = c.marginTop;
        writer.deviceName = "Office";
        printer.setPhysicalOffsets(c.offsetX, c.offsetY);
        ASSERT_TRUE(file.OpenFile(folder.write("doc.qof", writer)));
        EXPECT_EQ(file.OffsetX(), c.screenX);
        EXPECT_EQ(file.OffsetY(), c.screenY);
        EXPECT_EQ(file.PixelWidth(), 15);
        file.StartDoc(true);
        EXPECT_EQ(file.OffsetX(), c.printerX);
        EXPECT_EQ(file.OffsetY(), c.printerY);
        EXPECT_EQ(file.PixelWidth(), 2.4);
        EXPECT_EQ(file.PixelHeight(), 4.8);
        file.StartDoc(false);
        EXPECT_EQ(file.OffsetX(), c.screenX);
        EXPECT_EQ(file.PixelHeight(), 15);
        file.CloseFile();
    }
}

} // namespace
} // namespace qof::reportfile
