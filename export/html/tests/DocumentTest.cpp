#include "export/html/HtmlColor.h"
#include "export/html/TQorvHTM.h"
#include "export/html/tests/Golden.h"

#include <gtest/gtest.h>

namespace qof::html {
namespace {

std::string document(const TQorvHTM& w, const std::string& fragments = {}) {
    return w.HtmlPart(0) + w.HtmlPart(1) + w.HtmlPart(2) + fragments + w.HtmlPart(3);
}

TEST(Document, NewWriterGivesTheEmptyDocument) {
    TQorvHTM w;
    EXPECT_EQ(document(w), golden("empty_document.html"));
    EXPECT_EQ(w.HtmlPart(4), "");
    EXPECT_EQ(w.HtmlPart(-1), "");
}

TEST(Document, HeadWritesTitleAndGeneratorUnchanged) {
    TQorvHTM w;
    w.Title = "A & <B>";
    w.Generator = "gen \"1\"";
    EXPECT_EQ(w.HtmlPart(0), "<html>\r\n<head>\r\n<title>A & <B></title>\r\n"
                             "<meta http-equiv=\"Content-Type\" content=\"text/html; "
                             "charset=iso-8859-1\">\r\n"
                             "<meta name=\"Generator\" content=\"gen \"1\"\">\r\n");
}

TEST(Document, BodyAttributesGetOneLeadingBlank) {
    const std::pair<const char*, const char*> cases[] = {
        {"bgcolor=white", "</head>\r\n<body bgcolor=white>\r\n"},
        {" bgcolor=white", "</head>\r\n<body bgcolor=white>\r\n"},
        {"", "</head>\r\n<body>\r\n"},
    };
    for (const auto& [properties, tag] : cases) {
        TQorvHTM w;
        w.SetBody(properties);
        EXPECT_EQ(w.HtmlPart(2), tag) << properties;
    }
}

boxes::THTMFont font(const char* name, std::int32_t size, std::uint8_t style, std::int32_t halign,
                     std::int32_t valign, std::int32_t color) {
    boxes::THTMFont f;
    f.FontName = name;
    f.FontSize = size;
    f.FontStyleSet = style;
    f.HAlign = halign;
    f.VAlign = valign;
    f.Color = color;
    return f;
}

TEST(Document, FontCssInFullAndAsDifference) {
    const auto arial = font("Arial", 10, 0, 0, 0, 0);
    EXPECT_EQ(TQorvHTM::FontCss(&arial, nullptr),
              "font-family: Arial; font-size: 10pt; font-style: normal; font-weight: normal; "
              "text-decoration: none; text-align: left; color: #000000; vertical-align: top;");
    EXPECT_EQ(TQorvHTM::FontCss(nullptr, nullptr), "");
    EXPECT_EQ(TQorvHTM::FontCss(nullptr, &arial), "");
    EXPECT_EQ(TQorvHTM::FontCss(&arial, &arial), "");

    struct Case {
        boxes::THTMFont f;
        const char* css;
    };
    using namespace boxes;
    const Case cases[] = {
        {font("arial", 10, 0, 0, 0, 0), "font-family: arial;"}, // names compare with case
        {font("Arial", 0, 0, 0, 0, 0), "display: none;"},
        {font("Arial", 12, FontBold | FontItalic, 0, 0, 0),
         "font-size: 12pt; font-style: italic; font-weight: bold; text-decoration: none;"},
        {font("Arial", 10, FontUnderline, 1, 0, 0),
         "font-style: normal; font-weight: normal; text-decoration: underline; "
         "text-align: right;"},
        {font("Arial", 10, FontUnderline | FontStrikeout, 2, 0, 0),
         "font-style: normal; font-weight: normal; text-decoration: underline line-through; "
         "text-align: center;"},
        {font("Arial", 10, FontStrikeout, 3, 0, 0),
         "font-style: normal; font-weight: normal; text-decoration: line-through; "
         "text-align: justify;"},
        // The difference puts the colour after the vertical alignment.
        {font("Arial", 10, 0, 0, 1, 255), "vertical-align: middle; color: #FF0000;"},
        {font("Arial", 10, 0, 7, 2, 0), "text-align: left; vertical-align: bottom;"},
        {font("Arial", 10, 0, 0, 3, 0), "vertical-align: top;"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TQorvHTM::FontCss(&c.f, &arial), c.css) << c.css;
    }
    const auto hidden = font("Times", -1, 0, 2, 1, 255);
    EXPECT_EQ(TQorvHTM::FontCss(&hidden, nullptr),
              "font-family: Times; display: none; font-style: normal; font-weight: normal; "
              "text-decoration: none; text-align: center; color: #FF0000; vertical-align: middle;");
}

TEST(Document, StyleSheetHasOneClassPerFontOverAllPages) {
    TQorvHTM w;
    w.SetFont(w.AddBox(0, 0, 10, 10), "Arial", 10, "", 0, 0, false, 0);
    w.SetFont(w.AddBox(0, 10, 10, 10), "Arial", 10, "", 0, 0, false, 0);
    w.Clear();
    w.SetFont(w.AddBox(0, 0, 10, 10), "Arial", 12, "b", 0, 0, false, 0);
    w.SetFont(w.AddBox(0, 10, 10, 10), "ARIAL", 10, "", 0, 0, false, 0);
    EXPECT_EQ(w.HtmlPart(1),
              "<style type=\"text/css\">\r\n<!--\r\n@media print {\r\n"
              "\t@page         {margin: 0cm 0cm 0cm 0cm;}\r\n"
              "\ttable         {page-break-after: always;}\r\n"
              "\ttable.nobreak {page-break-after: auto;}\r\n"
              "\tdiv.break     {page-break-after: always;}\r\n"
              "\tdiv.nobreak   {page-break-after: auto;}\r\n"
              "}\r\n@media all {\r\n"
              "\ttd, div {font-family: Arial; font-size: 10pt; font-style: normal; "
              "font-weight: normal; text-decoration: none; text-align: left; color: #000000; "
              "vertical-align: top;}\r\n"
              "\t.cfn0 {}\r\n"
              "\t.cfn1 {font-size: 12pt; font-style: normal; font-weight: bold; "
              "text-decoration: none;}\r\n"
              "\timg {text-align: left; vertical-align: top;}\r\n}\r\n-->\r\n</style>\r\n");
}

TEST(Document, ColorToHtml) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "#000000"},
        {255, "#FF0000"},
        {16711680, "#0000FF"},
        {0x00332211, "#112233"},
        {0x7FFFFFFF, "#FFFF7F"},                            // extra digits shift the pairs
        {static_cast<std::int32_t>(0x80000005), "#FFFFFF"}, // system colour 5: window
        {static_cast<std::int32_t>(0xFF000008), "#000000"}, // high byte ignored: window text
        {static_cast<std::int32_t>(0x8000000D), "#0078D7"}, // highlight
        {static_cast<std::int32_t>(0x800000FF), "#000000"}, // no such system colour
    };
    for (const auto& [colour, html] : cases) {
        EXPECT_EQ(ColorToHtml(colour), html) << colour;
    }
}

TEST(Document, Html401ModeShrinksBorderedBoxesAtEveryRun) {
    struct Case {
        const char* doctype;
        std::int32_t widthAfterOne, widthAfterTwo;
    };
    const Case cases[] = {
        {"HTML 4.01 Transitional", 96, 92},
        {"html 4.01 TRANSITIONAL", 96, 92},
        {"HTML 4.01 Strict", 100, 100},
        {"HTML 3.2 Final", 100, 100},
    };
    for (const Case& c : cases) {
        TQorvHTM w;
        w.DocType = c.doctype;
        TShp& all = w.AddBox(0, 0, 100, 50);
        w.SetBox(all, 15, 0, 0, 2, 16777215);
        TShp& left = w.AddBox(100, 0, 40, 50);
        w.SetBox(left, 2, 0, 0, 3, 16777215);
        TShp& none = w.AddBox(0, 50, 40, 50);
        w.SetBox(none, 0, 0, 0, 5, 16777215);
        w.InsertTable();
        EXPECT_EQ(all.Width, c.widthAfterOne) << c.doctype;
        EXPECT_EQ(all.Right, c.widthAfterOne) << c.doctype;
        w.InsertLayer();
        EXPECT_EQ(all.Width, c.widthAfterTwo) << c.doctype;
        EXPECT_EQ(all.Height, 50 - (100 - c.widthAfterTwo)) << c.doctype;
        EXPECT_EQ(left.Height, 50);
        EXPECT_EQ(none.Width, 40);
        EXPECT_EQ(none.Height, 50);
    }
}

TEST(Document, Html401ModeLeavesLayersAlone) {
    TQorvHTM w;
    w.DocType = "HTML 4.01 Transitional";
    w.AddBox(0, 0, 100, 50);
    TShp& moved = w.AddBox(10, 10, 100, 50);
    w.SetBox(moved, 15, 0, 0, 2, 16777215);
    w.InsertTable(); // shrinks first (96 x 46), then moves the box to Layers
    ASSERT_EQ(w.Layers.size(), 1u);
    w.InsertTable();
    EXPECT_EQ(moved.Width, 96);
    EXPECT_EQ(moved.Height, 46);
}

} // namespace
} // namespace qof::html
