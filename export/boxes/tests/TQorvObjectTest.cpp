#include "export/boxes/TQorvObject.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <tuple>

namespace qof::boxes {
namespace {

std::vector<std::int32_t> ids(const BoxList& list) {
    std::vector<std::int32_t> result;
    for (const auto& b : list) {
        result.push_back(b->Id);
    }
    return result;
}

TEST(TQorvObject, IdsCountFromZeroAndRestartAfterClear) {
    TQorvObject o;
    TShp& a = o.AddBox(10, 20, 30, 40);
    EXPECT_EQ(a.Id, 0);
    EXPECT_EQ(a.Right, 40);
    EXPECT_EQ(a.Bottom, 60);
    EXPECT_EQ(a.BackColor, 16777215);
    EXPECT_EQ(o.AddBox(0, 0, 1, 1).Id, 1);
    o.Clear();
    EXPECT_TRUE(o.Boxes.empty());
    EXPECT_EQ(o.AddBox(0, 0, 1, 1).Id, 0);
    EXPECT_EQ(o.AddBox(2147483647, 0, 1, 1).Right, -2147483647 - 1); // wraps, no check
}

// Boxes and their text records live in storage the object reuses after Clear; records from the
// heap mix with them.
TEST(TQorvObject, BoxStorageIsReusedOnlyWhenEveryBoxIsGone) {
    TQorvObject o;
    TShp& first = o.AddBox(1, 2, 3, 4);
    o.SetFont(first, "Arial", 9, "B", 0, 0, false, 0);
    first.setText("kept");
    o.AddBox(0, 0, 1, 1).setText("dropped");
    const RecordPtr<TShp> kept = std::move(o.Boxes[0]); // outlives the Clear below
    o.Clear();
    for (int i = 0; i < 2000; ++i) {
        TShp& b = o.AddBox(i, i, 1, 1);
        o.SetFont(b, "Courier", 10, "", 0, 0, false, 0);
        b.setText(std::string(40, 'x'));
    }
    EXPECT_EQ(std::make_tuple(kept->Id, kept->Left, kept->Top, kept->Right, kept->Bottom),
              std::make_tuple(0, 1, 2, 4, 6));
    ASSERT_TRUE(kept->TextInfo);
    EXPECT_EQ(kept->TextInfo->Text, "kept");
    EXPECT_EQ(kept->TextInfo->FontName, "Arial");

    TShp& b = *o.Boxes.back();
    b.TextInfo = std::make_unique<TShpText>(); // a heap record replaces the stored one
    b.setText("heap");
    EXPECT_EQ(b.TextInfo->Text, "heap");
    TShp loose; // not made by an object: its records come from the heap
    loose.setText("loose");
    EXPECT_EQ(loose.TextInfo->Text, "loose");
}

TEST(TQorvObject, FindBoxSearchesBoxesThenLayers) {
    TQorvObject o;
    o.AddBox(0, 0, 10, 10);
    o.AddBox(5, 5, 10, 10); // overlaps the first: moves to Layers
    o.MoveOverlapsToLayers();
    ASSERT_EQ(ids(o.Layers), std::vector<std::int32_t>{1});
    EXPECT_EQ(o.FindBox(0), o.Boxes[0].get());
    EXPECT_EQ(o.FindBox(1), o.Layers[0].get());
    EXPECT_EQ(o.FindBox(2), nullptr);
}

TEST(TQorvObject, FindBoxFollowsBoxesWhereverTheListsMoveThem) {
    TQorvObject o;
    for (int i = 0; i < 6; ++i) {
        o.AddBox(0, 100 - i * 20, 10, 10); // added bottom first: sorting reverses them
    }
    o.AddBox(2, 42, 10, 10); // overlaps box 3
    o.MoveOverlapsToLayers();
    o.SortBoxes();
    ASSERT_EQ(ids(o.Boxes), (std::vector<std::int32_t>{5, 4, 3, 2, 1, 0}));
    for (std::int32_t id = 0; id < 7; ++id) {
        ASSERT_NE(o.FindBox(id), nullptr) << id;
        EXPECT_EQ(o.FindBox(id)->Id, id);
    }
    EXPECT_EQ(o.FindBox(6), o.Layers[0].get());
    EXPECT_EQ(o.FindBox(-1), nullptr);
    EXPECT_EQ(o.FindBox(7), nullptr);

    o.Clear();
    EXPECT_EQ(o.FindBox(0), nullptr);
    TShp& fresh = o.AddBox(0, 0, 10, 10);
    EXPECT_EQ(o.FindBox(0), &fresh);
    EXPECT_EQ(o.FindBox(1), nullptr);

    o.NextId = std::numeric_limits<std::int32_t>::max(); // as after 2^31 boxes
    o.AddBox(0, 0, 10, 10);
    TShp& wrapped = o.AddBox(0, 0, 10, 10);
    EXPECT_EQ(wrapped.Id, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(o.FindBox(std::numeric_limits<std::int32_t>::max())->Id,
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(o.FindBox(std::numeric_limits<std::int32_t>::min()), &wrapped);
    EXPECT_EQ(o.FindBox(0), &fresh);
}

TEST(TQorvObject, FontStyleIsReadLetterByLetter) {
    struct Case {
        const char* style;
        std::uint8_t bits;
    };
    const Case cases[] = {
        {"", 0},
        {"b", FontBold},
        {"BI", FontBold | FontItalic},
        {"BOLD", FontBold},
        {"UNDERLINE", FontUnderline | FontItalic},
        {"STRIKE", FontStrikeout | FontItalic},
        {"x-y", 0},
        {"sub", FontStrikeout | FontUnderline | FontBold},
    };
    TQorvObject o;
    TShp& box = o.AddBox(0, 0, 10, 10);
    for (const Case& c : cases) {
        o.SetFont(box, "Arial", 10, c.style, 0, 0, false, 0);
        EXPECT_EQ(box.TextInfo->FontStyleSet, c.bits) << c.style;
    }
}

TEST(TQorvObject, SetFontStoresAttributesAndKeepsText) {
    TQorvObject o;
    TShp& box = o.AddBox(0, 0, 10, 10);
    box.setText("kept");
    o.SetFont(box, "Verdana", 12, "", 255, 6, true, 90); // 6: HAlign 2, VAlign 1
    const TShpText& t = *box.TextInfo;
    EXPECT_EQ(t.Text, "kept");
    EXPECT_EQ(t.FontName, "Verdana");
    EXPECT_EQ(t.FontSize, 12);
    EXPECT_EQ(t.Color, 255);
    EXPECT_EQ(t.HAlign, 2);
    EXPECT_EQ(t.VAlign, 1);
    EXPECT_TRUE(t.WordWrap);
    EXPECT_EQ(t.Angle, 90);
    o.SetFont(box, "Verdana", 12, "", 255, -1, false, 0);
    EXPECT_EQ(t.HAlign, 3);
    EXPECT_EQ(t.VAlign, 3);
}

TEST(TQorvObject, FontTableMatchesIgnoringCaseAndSurvivesClear) {
    TQorvObject o;
    TShp& a = o.AddBox(0, 0, 10, 10);
    o.SetFont(a, "Arial", 10, "", 0, 0, false, 0);
    TShp& b = o.AddBox(10, 0, 10, 10);
    o.SetFont(b, "ARIAL", 10, "", 0, 0, false, 0);
    TShp& c = o.AddBox(20, 0, 10, 10);
    o.SetFont(c, "arial", 10, "", 0, 4, false, 0); // differs in VAlign only
    // Names are UTF-8: the code page's letters fold, characters beyond it stay apart.
    TShp& d = o.AddBox(30, 0, 10, 10);
    o.SetFont(d, "Caf\u00e9 \u0141", 10, "", 0, 0, false, 0);
    TShp& e = o.AddBox(40, 0, 10, 10);
    o.SetFont(e, "CAF\u00c9 \u0141", 10, "", 0, 0, false, 0); // accented capital
    TShp& f = o.AddBox(50, 0, 10, 10);
    o.SetFont(f, "Caf\u00e9 \u0142", 10, "", 0, 0, false, 0); // another letter, not folded
    TShp& g = o.AddBox(60, 0, 10, 10);
    o.SetFont(g, "\u6771\u4eac", 10, "", 0, 0, false, 0);
    TShp& h = o.AddBox(70, 0, 10, 10);
    o.SetFont(h, "\u5927\u962a", 10, "", 0, 0, false, 0);
    EXPECT_EQ(a.TextInfo->FontNo, 0);
    EXPECT_EQ(b.TextInfo->FontNo, 0);
    EXPECT_EQ(c.TextInfo->FontNo, 1);
    EXPECT_EQ(d.TextInfo->FontNo, 2);
    EXPECT_EQ(e.TextInfo->FontNo, 2);
    EXPECT_EQ(f.TextInfo->FontNo, 3);
    EXPECT_EQ(g.TextInfo->FontNo, 4);
    EXPECT_EQ(h.TextInfo->FontNo, 5);
    ASSERT_EQ(o.Fonts.size(), 6u);
    EXPECT_EQ(o.Fonts[0].FontName, "Arial");
    EXPECT_EQ(o.Fonts[2].FontName, "Caf\u00e9 \u0141");
    EXPECT_EQ(o.Fonts[0].UseCount, 2);
    // Each box keeps the name as it was given (the workbook writes it), whatever record it shares.
    EXPECT_EQ(b.TextInfo->FontName, "ARIAL");
    EXPECT_EQ(c.TextInfo->FontName, "arial");
    EXPECT_EQ(e.TextInfo->FontName, "CAF\u00c9 \u0141");
    o.SetFont(b, "", 10, "", 0, 0, false, 0);
    EXPECT_TRUE(b.TextInfo->FontName.empty());
    EXPECT_EQ(b.TextInfo->FontNo, 6);
    o.SetFont(b, "ARIAL", 10, "", 0, 0, false, 0);
    EXPECT_EQ(b.TextInfo->FontName, "ARIAL");
    EXPECT_EQ(b.TextInfo->FontNo, 0);
    EXPECT_EQ(o.Fonts[0].UseCount, 3);
    EXPECT_EQ(o.Fonts.size(), 7u);

    o.Clear();
    TShp& next = o.AddBox(0, 0, 10, 10);
    o.SetFont(next, "Arial", 10, "", 0, 0, false, 0);
    o.SetFont(next, "Arial", 10, "", 0, 0, false, 0); // every call counts
    EXPECT_EQ(next.TextInfo->FontNo, 0);
    EXPECT_EQ(o.Fonts[0].UseCount, 5);
    EXPECT_EQ(o.Fonts.size(), 7u);
}

TEST(TQorvObject, EachFontRecordIsFoundAmongMany) {
    TQorvObject o;
    const std::string names[] = {"Arial", "Caf\u00e9"};
    for (int i = 0; i < 400; ++i) { // a record for each name, colour and alignment
        TShp& box = o.AddBox(0, 0, 10, 10);
        o.SetFont(box, names[i % 2], 10, "", i / 4, i % 4, false, 0);
    }
    ASSERT_EQ(o.Fonts.size(), 400u);
    for (int i = 0; i < 400; i += 37) {
        TShp& box = o.AddBox(0, 0, 10, 10);
        o.SetFont(box, i % 2 ? "CAF\u00c9" : "aRIAL", 10, "", i / 4, i % 4, false, 0);
        EXPECT_EQ(box.TextInfo->FontNo, i) << i;
        EXPECT_EQ(o.Fonts[static_cast<std::size_t>(i)].UseCount, 2) << i;
    }
    TShp& other = o.AddBox(0, 0, 10, 10);
    o.SetFont(other, "Arial", 10, "B", 0, 0, false, 0); // differs in style only
    EXPECT_EQ(other.TextInfo->FontNo, 400);
}

TEST(TQorvObject, MostUsedFontPrefersTheFirstOfEqualCounts) {
    TQorvObject o;
    EXPECT_EQ(o.MostUsedFont(), nullptr);
    TShp& box = o.AddBox(0, 0, 10, 10);
    o.SetFont(box, "A", 10, "", 0, 0, false, 0);
    o.SetFont(box, "B", 10, "", 0, 0, false, 0);
    EXPECT_EQ(o.MostUsedFont()->FontName, "A");
    o.SetFont(box, "B", 10, "", 0, 0, false, 0);
    EXPECT_EQ(o.MostUsedFont()->FontName, "B");
}

TEST(TQorvObject, SetBoxMapsSidesStylesAndWidth) {
    struct Case {
        std::int32_t type, style, width;
        std::uint8_t sides, storedStyle;
        std::int16_t storedWidth;
    };
    const Case cases[] = {
        {15, 0, 1, 0x0F, BorderSolid, 1},
        {16, 1, 2, 0, BorderDash, 2},
        {1 | 8, 2, 65537, BorderTop | BorderBottom, BorderDot, 1},
        {2 | 4 | 32, 3, 65535, BorderLeft | BorderRight, BorderSolid, -1},
        {15, 4, 1, 0x0F, BorderDashDotDot, 1},
        {15, 5, 1, 0x0F, BorderSolid, 1},
        {15, -1, 1, 0x0F, BorderSolid, 1},
    };
    TQorvObject o;
    TShp& box = o.AddBox(0, 0, 10, 10);
    for (const Case& c : cases) {
        o.SetBox(box, c.type, 0x123456, c.style, c.width, 7);
        EXPECT_EQ(box.BorderSides, c.sides) << c.type;
        EXPECT_EQ(box.BorderStyle, c.storedStyle) << c.style;
        EXPECT_EQ(box.BorderWidth, c.storedWidth) << c.width;
        EXPECT_EQ(box.BorderColor, 0x123456);
        EXPECT_EQ(box.BackColor, 7);
    }
}

// The tag and the style declarations are held apart from the box: copies do not share them and
// an empty text leaves nothing behind.
TEST(TQorvObject, TagAndBoxPropertiesReadBackAsSet) {
    TQorvObject o;
    TShp& box = o.AddBox(0, 0, 10, 10);
    EXPECT_TRUE(box.Tag.empty());
    EXPECT_EQ(box.Tag.str(), "");
    box.Tag = "<hr>";
    box.BoxProperties = std::string("padding: 1px;");
    const RareText copy = box.Tag;
    box.Tag = "<br>";
    EXPECT_EQ(copy, "<hr>");
    EXPECT_EQ(box.Tag, "<br>");
    EXPECT_EQ(box.BoxProperties.str(), "padding: 1px;");
    box.Tag = "";
    EXPECT_TRUE(box.Tag.empty());
    EXPECT_EQ(copy.size(), 4u);
}

TEST(TQorvObject, OverlapPassMovesEveryLaterOverlappingBox) {
    TQorvObject o;
    o.AddBox(0, 0, 10, 10);  // 0
    o.AddBox(10, 0, 10, 10); // 1: shares an edge with 0
    o.AddBox(0, 10, 10, 10); // 2: shares an edge with 0 and a corner with 1
    o.AddBox(5, 5, 10, 10);  // 3: overlaps 0, 1 and 2
    o.AddBox(8, 8, 2, 2);    // 4: overlaps 0 and 3
    o.AddBox(14, 14, 5, 5);  // 5: overlaps 3 by one pixel, but 3 is gone by then
    o.AddBox(18, 18, 5, 5);  // 6: the last box, overlapping 5 by one pixel
    o.MoveOverlapsToLayers();
    EXPECT_EQ(ids(o.Boxes), (std::vector<std::int32_t>{0, 1, 2, 5}));
    EXPECT_EQ(ids(o.Layers), (std::vector<std::int32_t>{3, 4, 6}));

    // Nothing is left to move, and the boxes moved earlier stay in Layers.
    o.AddBox(1, 1, 2, 2); // 7: overlaps 0 only
    o.MoveOverlapsToLayers();
    EXPECT_EQ(ids(o.Boxes), (std::vector<std::int32_t>{0, 1, 2, 5}));
    EXPECT_EQ(ids(o.Layers), (std::vector<std::int32_t>{3, 4, 6, 7}));
}

TEST(TQorvObject, EmptyBoxesOverlapNothing) {
    TQorvObject o;
    o.AddBox(0, 0, 10, 10);
    o.AddBox(5, 5, 0, 10);  // zero width
    o.AddBox(5, 5, 10, -3); // negative height
    o.MoveOverlapsToLayers();
    EXPECT_EQ(o.Boxes.size(), 3u);
    EXPECT_TRUE(o.Layers.empty());
}

TEST(TQorvObject, SortBoxesByTopThenLeft) {
    TQorvObject o;
    o.AddBox(50, 10, 5, 5);
    o.AddBox(0, 20, 5, 5);
    o.AddBox(10, 10, 5, 5);
    o.AddBox(-5, 20, 5, 5);
    o.SortBoxes();
    EXPECT_EQ(ids(o.Boxes), (std::vector<std::int32_t>{2, 0, 3, 1}));
}

} // namespace
} // namespace qof::boxes
