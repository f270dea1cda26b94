#include "platform/printing/MemoryPrinters.h"
#include "qofview/reportfile/qvxFile.h"
#include "qofview/reportfile/tests/ReportFixture.h"

#include <gtest/gtest.h>

namespace qof::reportfile {
namespace {

using namespace engine;
using test::RecordingVisitor;

class PageWalk : public ::testing::Test {
protected:
    test::TempFolder folder;
    printing::MemoryPrinters printers;
    qvxFile file{printers};

    RecordingVisitor walk(const std::string& bytes, std::int32_t page = 1) {
        file.CloseFile();
        EXPECT_TRUE(file.OpenFile(folder.write("walk.qof", bytes)));
        RecordingVisitor visitor;
        file.PrintPage(visitor, page);
        return visitor;
    }
    RecordingVisitor walk(const ReportFileWriter& report, std::int32_t page = 1) {
        return walk(report.bytes(), page);
    }
};

TextRecordSpec fullText() {
    TextRecordSpec t;
    t.left = 11;
    t.top = -12;
    t.width = 1300;
    t.height = 1400;
    t.foreColor = 0x102030;
    t.fontIndex = 2;
    t.fontSize = 14;
    t.bold = kTrue;
    t.italic = kFalse;
    t.strikethrough = kTrue;
    t.underline = 1;
    t.alignment = 3;
    t.wordWrap = 1;
    t.autoSize = kTrue;
    t.borderSides = 9;
    t.borderWidth = 3;
    t.borderStyle = 4;
    t.borderColor = 0x0000FF;
    t.backColor = 0x00FF00;
    t.angle = 90;
    t.vAlign = 2;
    t.text = u"Ação\r\nfim";
    return t;
}

TEST_F(PageWalk, ReportsEveryRecordInChainOrderWithItsFields) {
    ReportFileWriter report;
    report.setFonts({"Arial", "Courier New"});
    auto& page = report.addPage();
    page.items.push_back(fullText());
    page.items.push_back(ImageRecordSpec{10, 20, 300, 400, "picture bytes", kTrue, {}, {}, {}});
    page.items.push_back(LineRecordSpec{1, 2, 3, 4, 2, 5, 7, 0x0A0B0C, kTrue, {}});
    ShapeRecordSpec shape{5, 6, 700, 800, 3, 2, 6, 0x111111, 3, 0x222222, 4, kTrue, {}};
    page.items.push_back(shape);

    const auto seen = walk(report);
    ASSERT_EQ(seen.kinds(), "TILS");

    const auto& t = seen.at<TextRecord>(0);
    EXPECT_EQ(t.Position, report.itemPosition(0, 0));
    EXPECT_EQ(std::tie(t.Left, t.Top, t.Width, t.Height, t.ForeColor),
              std::make_tuple(11, -12, 1300, 1400, 0x102030));
    EXPECT_EQ(std::tie(t.FontIndex, t.FontSize), std::make_tuple(2, 14));
    EXPECT_EQ(std::tie(t.Bold, t.Italic, t.Strikethrough, t.Underline, t.AutoSize),
              std::make_tuple(true, false, true, true, true));
    EXPECT_EQ(t.Alignment, 3);
    EXPECT_EQ(t.WordWrap, 1);
    EXPECT_EQ(std::tie(t.BorderSides, t.BorderWidth, t.BorderStyle, t.BorderColor),
              std::make_tuple(9, 3, 4, 0x0000FF));
    EXPECT_EQ(std::tie(t.BackColor, t.Angle, t.VAlign, t.Visible),
              std::make_tuple(0x00FF00, 90, 2, true));
    EXPECT_EQ(t.Text, u"Ação\r\nfim");
    EXPECT_EQ(t.TextLength, 9);
    EXPECT_EQ(t.Next, report.itemPosition(0, 1));

    const auto& i = seen.at<ImageRecord>(1);
    EXPECT_EQ(std::tie(i.Left, i.Top, i.Width, i.Height, i.DataLength),
              std::make_tuple(10, 20, 300, 400, 13));
    EXPECT_EQ(file.ReadPicture(i), "picture bytes");

    const auto& l = seen.at<LineRecord>(2);
    EXPECT_EQ(std::tie(l.X1, l.Y1, l.X2, l.Y2, l.DrawStyle, l.DrawWidth, l.DrawMode, l.ForeColor),
              std::make_tuple(1, 2, 3, 4, 2, 5, 7, 0x0A0B0C));

    const auto& s = seen.at<ShapeRecord>(3);
    EXPECT_EQ(std::tie(s.Left, s.Top, s.Width, s.Height, s.DrawStyle, s.DrawWidth, s.DrawMode),
              std::make_tuple(5, 6, 700, 800, 3, 2, 6));
    EXPECT_EQ(std::tie(s.ForeColor, s.Shape, s.FillColor, s.FillStyle, s.Visible),
              std::make_tuple(0x111111, 3, 0x222222, 4, true));
}

TEST_F(PageWalk, VersionOneAppliesItsDefaultsAndDrawsEveryRecord) {
    for (const char* version : {"001", "002"}) {
        ReportFileWriter report;
        report.header.version = version;
        auto& page = report.addPage();
        TextRecordSpec text = fullText();
        text.visible = kFalse;
        page.items.push_back(text);
        page.items.push_back(LineRecordSpec{0, 0, 1, 1, 0, 1, 13, 0, kFalse, {}});

        const auto seen = walk(report);
        ASSERT_EQ(seen.kinds(), "TL") << version;
        const auto& t = seen.at<TextRecord>(0);
        if (version == std::string("001")) {
            EXPECT_EQ(std::tie(t.BorderSides, t.BorderWidth, t.BorderStyle, t.BorderColor),
                      std::make_tuple(0, 1, 0, 0xFFFFFF));
            EXPECT_EQ(std::tie(t.BackColor, t.Angle, t.VAlign, t.Visible),
                      std::make_tuple(0xFFFFFF, 0, 0, true));
            EXPECT_TRUE(seen.at<LineRecord>(1).Visible);
            EXPECT_EQ(t.Alignment, 3); // fields before BorderSides are kept
        } else {
            EXPECT_EQ(t.BorderSides, 9);
            EXPECT_FALSE(t.Visible);
            EXPECT_FALSE(seen.at<LineRecord>(1).Visible);
        }
        EXPECT_EQ(t.Next, report.itemPosition(0, 1));
    }
}

TEST_F(PageWalk, DecodesTextsAsTheHeaderSays) {
    for (const std::int16_t unicode : {0, 1}) {
        ReportFileWriter report;
        report.header.unicodeText = unicode;
        TextRecordSpec text;
        text.text = unicode != 0 ? u"Ωmega €" : u"Preço €";
        report.addPage().items.push_back(text);
        const auto seen = walk(report);
        ASSERT_EQ(seen.kinds(), "T");
        EXPECT_EQ(seen.at<TextRecord>(0).Text, text.text);
        EXPECT_EQ(seen.at<TextRecord>(0).TextLength, unicode != 0 ? 14 : 7);
    }
}

TEST_F(PageWalk, ChecksThePageNumber) {
    ReportFileWriter report = test::linesReport(3);
    report.header.startPage = 5;
    RecordingVisitor visitor;
    file.PrintPage(visitor, 5); // closed: nothing, no error
    EXPECT_TRUE(visitor.records.empty());

    ASSERT_TRUE(file.OpenFile(folder.write("pages.qof", report)));
    for (const std::int32_t page : {4, 8}) {
        try {
            file.PrintPage(visitor, page);
            ADD_FAILURE() << page;
        } catch (const qvxError& error) {
            EXPECT_EQ(error.code(), qvxErrorCode::PageNotFound);
        }
    }
    for (const std::int32_t page : {5, 6, 7}) {
        file.PrintPage(visitor, page);
    }
    EXPECT_EQ(visitor.kinds(), "LLL");
}

// Two pages: page 1 holds the items given, page 2 one shape.
ReportFileWriter twoPages(std::vector<PageItem> first) {
    ReportFileWriter report;
    report.addPage().items = std::move(first);
    report.addPage().items.push_back(ShapeRecordSpec{});
    return report;
}

LineRecordSpec lineTo(std::optional<std::int32_t> next) {
    LineRecordSpec line;
    line.next = next;
    return line;
}

TEST_F(PageWalk, EndsEveryChain) {
    const ReportFileWriter plain = twoPages({LineRecordSpec{}, LineRecordSpec{}});
    const std::int32_t first = plain.itemPosition(0, 0);
    const std::int32_t second = plain.itemPosition(0, 1);
    const auto length = static_cast<std::int32_t>(plain.bytes().size());

    const struct {
        const char* what;
        std::string bytes;
        std::int32_t page;
        std::string kinds;
    } cases[] = {
        {"plain chain", plain.bytes(), 1, "LL"},
        {"last page", plain.bytes(), 2, "S"},
        {"stray blank and lower-case letter between records",
         twoPages({LineRecordSpec{}, StrayBytes{" t"}, TextRecordSpec{}, StrayBytes{"x"},
                   LineRecordSpec{}})
             .bytes(),
         1, "LTL"},
        {"kind letter just before the next page's first record",
         twoPages({LineRecordSpec{}, StrayBytes{"  L"}}).bytes(), 1, "L"},
        {"empty page", twoPages({}).bytes(), 1, ""},
        {"next equal to the file length", twoPages({lineTo(length), LineRecordSpec{}}).bytes(), 1,
         "L"},
        {"next beyond the file", twoPages({lineTo(1 << 30), LineRecordSpec{}}).bytes(), 1, "L"},
        {"next of zero", twoPages({lineTo(0), LineRecordSpec{}}).bytes(), 1, "L"},
        {"next negative", twoPages({lineTo(-7), LineRecordSpec{}}).bytes(), 1, "L"},
        {"cycle back to the first record", twoPages({LineRecordSpec{}, lineTo(first)}).bytes(), 1,
         "LL"},
        {"record pointing at itself", twoPages({LineRecordSpec{}, lineTo(second)}).bytes(), 1,
         "LL"},
        {"cycle on the last page",
         [&] {
             ReportFileWriter report = test::linesReport(1);
             std::get<LineRecordSpec>(report.pages[0].items[0]).next = report.itemPosition(0, 0);
             return report.bytes();
         }(),
         1, "L"},
        {"body cut by the end of the file",
         test::linesReport(1).bytes().substr(0, test::linesReport(1).bytes().size() - 1), 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(walk(c.bytes, c.page).kinds(), c.kinds);
    }
}

TEST_F(PageWalk, RecordNextIntoTheNextPageEndsThePage) {
    ReportFileWriter report = twoPages({LineRecordSpec{}, LineRecordSpec{}});
    std::get<LineRecordSpec>(report.pages[0].items[0]).next = report.itemPosition(1, 0) + 5;
    EXPECT_EQ(walk(report).kinds(), "L");
}

TEST_F(PageWalk, ReadsPicturesOnlyInsideTheFile) {
    ReportFileWriter report;
    ImageRecordSpec image;
    image.data = "GIF89a";
    report.addPage().items.push_back(image);
    ASSERT_TRUE(file.OpenFile(folder.write("picture.qof", report)));
    RecordingVisitor seen;
    file.PrintPage(seen, 1);
    ImageRecord record = seen.at<ImageRecord>(0);
    EXPECT_EQ(file.ReadPicture(record), "GIF89a");

    const auto length = static_cast<std::int32_t>(report.bytes().size());
    const std::pair<std::int32_t, std::int32_t> outside[] = {
        {record.DataPos, length}, {record.DataPos, -1}, {0, 4}, {length, 2}};
    for (const auto& [pos, size] : outside) {
        record.DataPos = pos;
        record.DataLength = size;
        EXPECT_EQ(file.ReadPicture(record), std::nullopt) << pos << " " << size;
    }
    record.DataPos = length;
    record.DataLength = 1;
    EXPECT_EQ(file.ReadPicture(record)->size(), 1u);
    record.DataLength = 0;
    EXPECT_EQ(file.ReadPicture(record), "");
}

TEST_F(PageWalk, TextOutsideTheFileReadsAsWhatLiesInside) {
    ReportFileWriter report;
    TextRecordSpec text;
    text.text = u"abc";
    text.textLength = 1 << 30;
    report.addPage().items.push_back(text);
    TextRecordSpec nowhere;
    nowhere.textPos = -3;
    report.pages[0].items.push_back(nowhere);
    const auto seen = walk(report);
    ASSERT_EQ(seen.kinds(), "TT");
    EXPECT_EQ(seen.at<TextRecord>(0).Text.substr(0, 3), u"abc");
    EXPECT_TRUE(seen.at<TextRecord>(1).Text.empty());
}

} // namespace
} // namespace qof::reportfile
