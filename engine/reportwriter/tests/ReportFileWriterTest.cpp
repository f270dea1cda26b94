#include "engine/reportwriter/ReportFileWriter.h"

#include "engine/reportwriter/ReportFileStream.h"
#include "testsupport/ScratchDir.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qof::engine {
namespace {

std::int32_t long32(const std::string& bytes, std::int32_t position) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) {
        value = (value << 8) | static_cast<unsigned char>(bytes.at(position - 1 + i));
    }
    return static_cast<std::int32_t>(value);
}

double real(const std::string& bytes, std::int32_t position) {
    double value = 0;
    std::memcpy(&value, bytes.data() + position - 1, 8);
    return value;
}

TEST(ReportFileWriter, LaysOutHeaderAreasAndChains) {
    ReportFileWriter report;
    report.header.version = " 1 ";
    report.header.marginTop = 567.5;
    report.header.startPage = 3;
    report.deviceName = "PDF";
    report.setFonts({"Arial", "Café"});
    TextRecordSpec text;
    text.text = u"Olá";
    report.addPage().items = {text, StrayBytes{"x"}, LineRecordSpec{}};
    report.addPage();
    report.addPage().items = {ShapeRecordSpec{}};
    const std::string bytes = report.bytes();

    EXPECT_EQ(bytes.substr(0, 6), "QOF 1 ");
    EXPECT_EQ(real(bytes, 15), 567.5);
    EXPECT_EQ(long32(bytes, 39), 3); // StartPage
    EXPECT_EQ(long32(bytes, 43), 5); // EndPage
    EXPECT_EQ(bytes.substr(long32(bytes, 51) - 1, long32(bytes, 55)), "PDF");
    EXPECT_EQ(bytes.substr(long32(bytes, 59) - 1, long32(bytes, 63)), "Arial;Caf\xE9;");

    const std::int32_t index = long32(bytes, 67);
    const std::int32_t pages[] = {long32(bytes, index), long32(bytes, index + 4),
                                  long32(bytes, index + 8)};
    EXPECT_EQ(long32(bytes, 101), pages[0]); // FirstRecordPos
    EXPECT_EQ(bytes[pages[0] - 1], 'T');
    EXPECT_EQ(bytes.substr(long32(bytes, pages[0] + 1 + 41) - 1, long32(bytes, pages[0] + 1 + 37)),
              "Ol\xE1");
    // Text -> stray byte -> line -> the empty page's blank -> the shape -> one past the end.
    EXPECT_EQ(long32(bytes, pages[0] + 1 + 45), pages[0] + 68);
    EXPECT_EQ(bytes[pages[0] + 67], 'x');
    EXPECT_EQ(bytes[pages[0] + 68], 'L');
    EXPECT_EQ(long32(bytes, pages[0] + 69 + 1 + 24), pages[1]);
    EXPECT_EQ(bytes[pages[1] - 1], ' ');
    EXPECT_EQ(pages[2], pages[1] + 1);
    EXPECT_EQ(bytes[pages[2] - 1], 'S');
    EXPECT_EQ(long32(bytes, pages[2] + 1 + 30), static_cast<std::int32_t>(bytes.size()) + 1);
    EXPECT_EQ(static_cast<std::size_t>(pages[2] + 36), bytes.size());
    EXPECT_EQ(report.itemPosition(0, 2), pages[0] + 69);
}

TEST(ReportFileWriter, WritesUnicodeTextsAsUtf16) {
    ReportFileWriter report;
    report.header.unicodeText = 1;
    TextRecordSpec text;
    text.text = u"Ω";
    report.addPage().items = {text};
    const std::string bytes = report.bytes();
    const std::int32_t record = report.itemPosition(0, 0);
    EXPECT_EQ(long32(bytes, record + 1 + 37), 2);
    EXPECT_EQ(bytes.substr(long32(bytes, record + 1 + 41) - 1, 2), "\xA9\x03");
}

class ReportFileWriterSave : public testsupport::ScratchDirTest {};

TEST_F(ReportFileWriterSave, ReplacesTheFileInsteadOfRewritingIt) {
    const std::string path = (m_dir / "report.qof").string();
    ReportFileWriter::saveBytes(path, "the old report, longer than the new one");
    // A reader that has the old file open keeps reading the old bytes: the new report is a new
    // file renamed over the name, not the old one cut short and written again.
    std::ifstream reader(path, std::ios::binary);
    ReportFileWriter writer;
    writer.addPage();
    writer.save(path);
    const std::string old{std::istreambuf_iterator<char>(reader), {}};
    EXPECT_EQ(old, "the old report, longer than the new one");
    EXPECT_EQ(testsupport::readFile(path), writer.bytes());
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 1);
}

TEST_F(ReportFileWriterSave, FailureSaysWhyAndLeavesNothing) {
    const std::string path = (m_dir / "missing" / "report.qof").string();
    try {
        ReportFileWriter::saveBytes(path, "bytes");
        FAIL() << "saved into a missing folder";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("No such file or directory"), std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

// The streamed report is the held one byte for byte: reports of no page, of blank pages, of
// every record kind in both text encodings, and one whose records pass the size the stream
// copies at a time (records cut at a copy's end are moved whole).
class ReportFileStreamSave : public testsupport::ScratchDirTest {};

TEST_F(ReportFileStreamSave, WritesTheBytesOfTheHeldReport) {
    TextRecordSpec text;
    text.text = u"Olá Ω";
    text.borderSides = 15;
    ImageRecordSpec image;
    image.data = std::string("\x89PNG\0data", 9);
    LineRecordSpec line;
    line.x2 = 2000;
    ShapeRecordSpec shape;
    shape.fillColor = 0x123456;
    const std::vector<PageItem> every = {text, image, line, shape, text};
    std::vector<PageItem> many;
    for (int i = 0; i < 20000; ++i) {
        TextRecordSpec t;
        t.top = i;
        t.text = u"Linha " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
        many.push_back(t);
    }
    const struct {
        const char* name;
        std::int16_t unicode;
        std::vector<std::vector<PageItem>> pages;
    } cases[] = {
        {"no page", 0, {}},
        {"one blank page", 0, {{}}},
        {"every kind, Windows-1252", 0, {every, {}, {shape}, {}}},
        {"every kind, UTF-16", 1, {{}, every, {line}}},
        {"records past a copy", 1, {many, every, many}},
    };
    for (const auto& c : cases) {
        ReportFileWriter held;
        ReportFileStream streamed;
        for (auto* header : {&held.header, &streamed.header}) {
            header->unicodeText = c.unicode;
            header->startPage = 4;
            header->marginLeft = 720.25;
        }
        held.deviceName = streamed.deviceName = "Printer";
        held.setFonts({"Arial", "Times New Roman"});
        streamed.nameTable = held.nameTable;
        for (const auto& items : c.pages) {
            held.addPage().items = items;
            streamed.addPage(PageSpec{items});
        }
        const std::string path = (m_dir / "streamed.qof").string();
        std::string error;
        ASSERT_TRUE(streamed.save(path, &error)) << error;
        EXPECT_EQ(streamed.pageCount(), c.pages.size()) << c.name;
        EXPECT_TRUE(testsupport::readFile(path) == held.bytes()) << c.name;
    }
}

TEST_F(ReportFileStreamSave, RefusesOverridesAndFailsToSaveWithoutHarm) {
    ReportFileStream streamed;
    TextRecordSpec moved;
    moved.next = 7;
    ImageRecordSpec placed;
    placed.dataPos = 1;
    for (const PageItem& item : {PageItem{moved}, PageItem{placed}, PageItem{StrayBytes{"x"}}}) {
        EXPECT_THROW(streamed.addPage(PageSpec{{item}}), std::invalid_argument);
    }
    streamed.addPage(PageSpec{{LineRecordSpec{}}});
    const std::string path = (m_dir / "missing" / "report.qof").string();
    std::string error;
    EXPECT_FALSE(streamed.save(path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_TRUE(std::filesystem::is_empty(m_dir));
}

} // namespace
} // namespace qof::engine
