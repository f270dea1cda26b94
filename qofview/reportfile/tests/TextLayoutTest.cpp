// The program's own text layout and the three text paths, measured with the recording font
// model at 72 pixels per inch: a font of n points has cells n pixels high and n / 2 wide.
#include "platform/gdi/RecordingDeviceContext.h"
#include "qofview/reportfile/TextLines.h"
#include "qofview/reportfile/TextOutput.h"

#include <gtest/gtest.h>

using namespace qof;
using namespace qof::reportfile;
using gdi::DrawingKind;
using gdi::Point;
using gdi::Rect;
using gdi::TextRun;

namespace {

struct Context {
    gdi::RecordingDeviceContext dc{gdi::DeviceCapabilities{72, 72, 0, 0, 1000, 1000, false}};
    explicit Context(double points = 10) {
        dc.selectObject(dc.createFont({u"Arial", points, false, false, false, false, 0, 0}));
    }
    std::vector<gdi::Drawing> texts() const { return dc.drawingsOf(DrawingKind::Text); }
};

TextLine line(std::u16string text, int breaks, int extra, bool last) {
    const auto length = static_cast<std::int32_t>(text.size());
    return TextLine{std::move(text), length, breaks, extra,
                    static_cast<std::int16_t>(last ? -1 : 0)};
}

} // namespace

TEST(TextLines, ReplaceAndSplit) {
    EXPECT_EQ(Substituir(u"a\r\nb\nc\r", u"\r\n", u"\r"), u"a\rb\nc\r");
    EXPECT_EQ(Substituir(u"aaa", u"a", u"aa"), u"aaaaaa"); // never searches what it inserted
    EXPECT_EQ(Substituir(u"abc", u"", u"x"), u"abc");
    EXPECT_EQ(Dividir(u"a\rb\r", u"\r"), (std::vector<std::u16string>{u"a", u"b", u""}));
    EXPECT_EQ(Dividir(u"", u"\r"), (std::vector<std::u16string>{u""}));
    EXPECT_EQ(Dividir(u"a;b;c", u";", 2), (std::vector<std::u16string>{u"a", u"b;c"}));
    EXPECT_EQ(Dividir(u"a;b", u""), (std::vector<std::u16string>{u"a;b"}));
    EXPECT_EQ(Dividir(u"a;b;", u";", 3), (std::vector<std::u16string>{u"a", u"b", u""}));
    EXPECT_EQ(Dividir(u"a;b", u";", 1), (std::vector<std::u16string>{u"a;b"}));
    EXPECT_EQ(Dividir(u"a::b::", u"::"), (std::vector<std::u16string>{u"a", u"b", u""}));
}

// Paragraphs are laid out one line each, empty ones too, until the box holds no further line.
TEST(TextLines, ParagraphsFillTheBoxAndNoMore) {
    Context c; // 10-pixel lines
    TextLayout layout;
    QuebrarLinhas(c.dc, 100, 30, u"a\r\rb\nc\r", layout, -1, u" ");
    EXPECT_EQ(layout, (TextLayout{line(u"a", 0, 95, true), line(u"", 0, 100, true),
                                  line(u"b", 0, 95, true)}));
    QuebrarLinhas(c.dc, 100, 50, u"a\r\rb\nc\r", layout, -1, u" ");
    EXPECT_EQ(layout,
              (TextLayout{line(u"a", 0, 95, true), line(u"", 0, 100, true), line(u"b", 0, 95, true),
                          line(u"c", 0, 95, true), line(u"", 0, 100, true)}));
}

TEST(TextLines, EveryKindOfLineBreakLaysOutTheSame) {
    for (const std::u16string text : {u"ab cd\r\nef", u"ab cd\nef", u"ab cd\ref"}) {
        Context c;
        TextLayout layout;
        QuebrarLinhas(c.dc, 100, 100, text, layout, -1, u" ");
        EXPECT_EQ(layout, (TextLayout{line(u"ab cd", 1, 75, true), line(u"ef", 0, 90, true)}));
    }
}

TEST(TextLines, MeasuresEveryWordOnce) {
    Context c;
    TextLayout layout;
    QuebrarLinhas(c.dc, 45, 100, u"aa bb cc dd", layout, -1, u" ");
    std::vector<std::u16string> measured;
    for (const auto& call : c.dc.callsNamed("textExtent")) {
        measured.push_back(call.text);
    }
    EXPECT_EQ(measured, (std::vector<std::u16string>{u" ", u"aa", u"bb", u"cc", u"dd"}));
    EXPECT_EQ(layout, (TextLayout{line(u"aa bb cc", 2, 5, false), line(u"dd", 0, 35, true)}));
}

TEST(TextLines, HyphenatedWordBreaksAfterItsFirstHyphen) {
    Context c;
    TextLayout hyphen;
    QuebrarLinhasHifen(c.dc, 45, 100, u"aaa bbb-cccc", hyphen, -1, u" ");
    EXPECT_EQ(hyphen, (TextLayout{line(u"aaa bbb-", 1, 5, false), line(u"cccc", 0, 25, true)}));
    TextLayout plain;
    QuebrarLinhas(c.dc, 45, 100, u"aaa bbb-cccc", plain, -1, u" ");
    EXPECT_EQ(plain, (TextLayout{line(u"aaa", 0, 30, false), line(u"bbb-cccc", 0, 5, true)}));
}

// Where the words of a paragraph end, seen in what is measured: before a blank, or right after
// the first hyphen, whichever comes first, wherever the hyphens and blanks stand.
TEST(TextLines, HyphenatedWordsEndAtTheFirstHyphenOrBlank) {
    using Words = std::vector<std::u16string>;
    const struct {
        std::u16string text;
        Words words;
    } cases[] = {
        {u"a-b--c -d e- f-", {u"a-", u"b-", u"-", u"c", u"-", u"d", u"e-", u"f-"}},
        {u"ab-cd ef", {u"ab-", u"cd", u"ef"}},
        {u"-", {u"-"}},
        {u"abc", {u"abc"}},
        {u"ab  -\rc-d", {u"ab", u"-", u"c-", u"d"}},
    };
    for (const auto& test : cases) {
        Context c;
        TextLayout layout;
        QuebrarLinhasHifen(c.dc, 1000, 1000, test.text, layout, -1, u" ");
        Words measured;
        for (const auto& call : c.dc.callsNamed("textExtent")) {
            measured.push_back(call.text);
        }
        ASSERT_FALSE(measured.empty());
        EXPECT_EQ(measured.front(), u" ");
        EXPECT_EQ(Words(measured.begin() + 1, measured.end()), test.words)
            << std::string(test.text.begin(), test.text.end());
    }
    Context c;
    TextLayout layout;
    QuebrarLinhasHifen(c.dc, 1000, 1000, u"a-b--c -d e- f-", layout, -1, u" ");
    EXPECT_EQ(layout, (TextLayout{line(u"a-b--c -d e- f-", 3, 925, true)}));
}

TEST(TextLines, WithoutWrapTheFirstWordThatDoesNotFitEndsTheLayout) {
    Context c;
    Rect box{0, 100, 40, 130};
    EscreverLinhas(c.dc, box, u"aaaa bbbb\rcc", 0, 0, false, 1);
    const auto texts = c.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].runs, (std::vector<TextRun>{{0, u"aaaa"}}));
    EXPECT_EQ(texts[0].to, (Point{0, 110})); // centred: one 10-pixel line in 30
}

TEST(TextLines, WordWiderThanTheBoxIsWrittenOnTheFirstLineAndClipped) {
    Context c;
    Rect box{5, 0, 25, 50};
    EscreverLinhas(c.dc, box, u"abcdefghij", 0, -1, false, 0);
    const auto texts = c.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].runs.at(0).text, u"abcdefghij");
    EXPECT_EQ(texts[0].clip, box);
}

TEST(TextLines, BottomAlignmentPutsThreeLinesAboveTheBoxBottom) {
    Context c(200); // 200-pixel lines
    Rect box{0, 0, 1000, 1000};
    EscreverLinhas(c.dc, box, u"a\rb\rc", 0, -1, false, 2);
    const auto texts = c.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].to, (Point{0, 400}));
    EXPECT_EQ(texts[1].to, (Point{0, 600}));
    EXPECT_EQ(texts[2].to, (Point{0, 800}));
}

TEST(TextLines, JustifiedLinesStretchOverTheirBlanksButNotAParagraphsLast) {
    Context c;
    Rect box{10, 0, 55, 40}; // 45 wide
    EscreverLinhas(c.dc, box, u"aa bb cc dd\r\nee ff", 3, -1, false, 0);
    const auto texts = c.texts();
    ASSERT_EQ(texts.size(), 3u);
    // 5 free pixels over 2 blanks: the line ends exactly at the box's right edge.
    EXPECT_EQ(texts[0].runs, (std::vector<TextRun>{{0, u"aa "}, {18, u"bb "}, {35, u"cc"}}));
    EXPECT_EQ(texts[1].runs, (std::vector<TextRun>{{0, u"dd"}}));
    EXPECT_EQ(texts[2].runs, (std::vector<TextRun>{{0, u"ee ff"}}));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].to, (Point{10, 10 * static_cast<int>(i)}));
    }
    const auto justifications = c.dc.callsNamed("setTextJustification");
    ASSERT_EQ(justifications.size(), 4u);
    EXPECT_EQ(justifications[0].args, (std::vector<double>{5, 2}));
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(justifications[i].args, (std::vector<double>{0, 0}));
    }
}

TEST(TextLines, RightAndCentredLinesMoveByTheirFreeWidth) {
    for (const auto& [alignment, x] : {std::pair{1, 40}, std::pair{2, 20}}) {
        Context c;
        Rect box{10, 0, 60, 40}; // 50 wide, "ab" is 10
        EscreverLinhas(c.dc, box, u"ab", alignment, -1, false, 0);
        ASSERT_EQ(c.texts().size(), 1u);
        EXPECT_EQ(c.texts()[0].to, (Point{10 + x, 0})) << alignment;
    }
}

TEST(TextOutput, AutoSizeFollowsTheTextAsWrapAndAlignmentSay) {
    struct Case {
        int alignment;
        int wrap;
        std::u16string text;
        Rect before;
        Rect after;
    };
    const Case cases[] = {
        {0, -1, u"aaa bbb ccc", {0, 0, 40, 5}, {0, 0, 40, 20}},      // keeps width, takes height
        {1, 0, u"abcd", {100, 0, 200, 50}, {180, 0, 200, 50}},       // keeps right and height
        {2, 0, u"abc", {100, 0, 200, 50}, {142, 0, 158, 50}},        // shrinks about the centre
        {0, 0, u"abcd\r\nab", {100, 0, 200, 50}, {100, 0, 120, 20}}, // takes the extent
        {5, 0, u"abcd", {100, 0, 200, 50}, {100, 0, 200, 50}},
    };
    for (const Case& k : cases) {
        Context c;
        Rect box = k.before;
        AjustarCaixaAoTexto(c.dc, box, k.text, k.alignment, k.wrap);
        EXPECT_EQ(box, k.after) << k.alignment;
        EXPECT_TRUE(c.texts().empty());
    }
}

TEST(TextOutput, FormatterPathWritesFromTheTopWithTabsExpanded) {
    Context c;
    const Rect box{0, 0, 100, 50};
    EXPECT_EQ(EscreverTexto(c.dc, box, u"a\tb", 1, -1, false), 10);
    const auto call = c.dc.callsNamed("drawText").at(0);
    // box, right-aligned, word breaks, tabs expanded, drawn, clipped
    EXPECT_EQ(call.args, (std::vector<double>{0, 0, 100, 50, 2, 1, 1, 0, 0}));
}

struct TurnCase {
    int angle;
    int alignment;
    int verticalAlignment;
    Point at;
};

class TurnedTextTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnedTextTest, PlacesTheReferencePointAndRestoresFontAndMode) {
    const TurnCase& t = GetParam();
    Context c; // "abcd": 20 pixels along the baseline, 10 high
    c.dc.setGraphicsMode(gdi::GraphicsMode::Advanced);
    const int objects = c.dc.liveObjectCount();
    const Rect box{100, 100, 300, 200};
    EscreverTextoGirado(c.dc, box, u"abcd", t.angle, t.alignment, t.verticalAlignment);
    const auto texts = c.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].to, t.at);
    EXPECT_EQ(texts[0].font.escapement, t.angle * 10);
    EXPECT_EQ(texts[0].font.orientation, t.angle * 10);
    EXPECT_EQ(texts[0].clip, box);
    EXPECT_EQ(c.dc.callsNamed("setGraphicsMode").at(1).args.at(0), 1); // compatible to write
    EXPECT_EQ(c.dc.graphicsMode(), gdi::GraphicsMode::Advanced);
    EXPECT_EQ(c.dc.selectedFont().escapement, 0);
    EXPECT_EQ(c.dc.liveObjectCount(), objects);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, TurnedTextTest,
    ::testing::Values(TurnCase{90, 0, 0, {100, 120}}, TurnCase{90, 1, 2, {290, 200}},
                      TurnCase{90, 2, 1, {195, 160}}, TurnCase{180, 0, 0, {120, 110}},
                      TurnCase{180, 1, 2, {300, 200}}, TurnCase{180, 2, 1, {210, 155}},
                      TurnCase{270, 0, 0, {110, 100}}, TurnCase{270, 1, 2, {300, 180}},
                      TurnCase{270, 2, 1, {205, 140}}, TurnCase{45, 2, 2, {100, 100}}));
