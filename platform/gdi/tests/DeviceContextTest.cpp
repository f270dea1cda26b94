#include "platform/gdi/RecordingDeviceContext.h"

#include <gtest/gtest.h>

using namespace qof::gdi;

namespace {

// 7.5 points at 96 pixels per inch: cells 10 pixels high, characters 5 pixels wide.
GdiObject selectSmallFont(DeviceContext& dc, int escapement = 0) {
    const GdiObject font =
        dc.createFont(FontSpec{u"Arial", 7.5, false, false, false, false, escapement, escapement});
    dc.selectObject(font);
    return font;
}

} // namespace

TEST(DeviceContext, SelectedObjectsCannotBeDeletedAndStockObjectsAreNotCounted) {
    RecordingDeviceContext dc;
    const GdiObject pen = dc.createPen({PenStyle::Dash, 1, 0xFF, PenKind::Geometric});
    EXPECT_EQ(dc.liveObjectCount(), 1);
    EXPECT_EQ(dc.selectObject(pen), DeviceContext::stockObject(StockObject::BlackPen));
    EXPECT_EQ(dc.selectedPen().style, PenStyle::Dash);
    EXPECT_FALSE(dc.deleteObject(pen));
    EXPECT_EQ(dc.liveObjectCount(), 1);
    EXPECT_EQ(dc.selectObject(DeviceContext::stockObject(StockObject::BlackPen)), pen);
    EXPECT_TRUE(dc.deleteObject(pen));
    EXPECT_FALSE(dc.deleteObject(pen));
    EXPECT_FALSE(dc.deleteObject(DeviceContext::stockObject(StockObject::NullBrush)));
    EXPECT_EQ(dc.selectObject(pen), 0u);
    EXPECT_EQ(dc.liveObjectCount(), 0);
}

TEST(DeviceContext, ReadsBackTheSelectedFontWithItsEscapement) {
    RecordingDeviceContext dc;
    selectSmallFont(dc, 900);
    const FontSpec font = dc.selectedFont();
    EXPECT_EQ(font.name, u"Arial");
    EXPECT_EQ(font.escapement, 900);
    EXPECT_EQ(font.orientation, 900);
    EXPECT_EQ(dc.textExtent(u"abc"), (Size{15, 10}));
}

TEST(DeviceContext, JustificationSpreadsExtraPixelsOverTheBlanksOfTheNextOutput) {
    RecordingDeviceContext dc;
    selectSmallFont(dc);
    dc.setTextJustification(5, 2);
    dc.textOut({10, 20}, u"ab cd ef", Rect{0, 0, 100, 100});
    dc.setTextJustification(0, 0);
    dc.textOut({10, 40}, u"ab cd ef", std::nullopt);

    const auto texts = dc.drawingsOf(DrawingKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].to, (Point{10, 20}));
    EXPECT_EQ(texts[0].runs, (std::vector<TextRun>{{0, u"ab "}, {18, u"cd "}, {35, u"ef"}}));
    EXPECT_EQ(texts[0].clip, (Rect{0, 0, 100, 100}));
    EXPECT_EQ(texts[1].runs, (std::vector<TextRun>{{0, u"ab cd ef"}}));
    EXPECT_FALSE(texts[1].clip.has_value());
}

struct FormatterCase {
    HorizontalAlignment alignment;
    bool wordBreak;
    std::u16string text;
    std::vector<Point> origins;
    std::vector<std::u16string> lines;
};

// Without it the test framework prints a case as its raw bytes, padding included, which a
// memory checker reports as reads of uninitialised memory.
void PrintTo(const FormatterCase& c, std::ostream* out) {
    *out << c.origins.size() << " lines, word break " << c.wordBreak;
}

class DrawTextTest : public ::testing::TestWithParam<FormatterCase> {};

TEST_P(DrawTextTest, PlacesEachLineInTheBoxAndClipsToIt) {
    const FormatterCase& c = GetParam();
    RecordingDeviceContext dc;
    selectSmallFont(dc);
    Rect box{100, 50, 140, 75}; // 40 x 25: room for two whole lines and part of a third
    TextFormat format;
    format.alignment = c.alignment;
    format.wordBreak = c.wordBreak;
    const int height = dc.drawText(c.text, box, format);

    const auto texts = dc.drawingsOf(DrawingKind::Text);
    ASSERT_EQ(texts.size(), c.origins.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].to, c.origins[i]) << i;
        EXPECT_EQ(texts[i].runs.at(0).text, c.lines[i]) << i;
        EXPECT_EQ(texts[i].clip, box);
    }
    EXPECT_EQ(height, 10 * static_cast<int>(c.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Formatter, DrawTextTest,
    ::testing::Values(
        FormatterCase{HorizontalAlignment::Left, false, u"abcd", {{100, 50}}, {u"abcd"}},
        FormatterCase{HorizontalAlignment::Centre, false, u"abcd", {{110, 50}}, {u"abcd"}},
        FormatterCase{HorizontalAlignment::Right, false, u"abcd", {{120, 50}}, {u"abcd"}},
        FormatterCase{HorizontalAlignment::Right,
                      true,
                      u"aaa bb cc",
                      {{110, 50}, {130, 60}},
                      {u"aaa bb", u"cc"}},
        // The fourth line starts below the box and is not written.
        FormatterCase{HorizontalAlignment::Left,
                      false,
                      u"1\r\n2\n3\r4",
                      {{100, 50}, {100, 60}, {100, 70}},
                      {u"1", u"2", u"3", u"4"}}));

TEST(DeviceContext, MeasureOnlySetsTheBoxToTheTextExtentAndDrawsNothing) {
    RecordingDeviceContext dc;
    selectSmallFont(dc);
    Rect box{10, 20, 50, 30};
    TextFormat format;
    format.wordBreak = true;
    format.calculateOnly = true;
    EXPECT_EQ(dc.drawText(u"aaa bbb ccc", box, format), 20);
    EXPECT_EQ(box, (Rect{10, 20, 45, 40}));
    EXPECT_TRUE(dc.drawingsOf(DrawingKind::Text).empty());
}
