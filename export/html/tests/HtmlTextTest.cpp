#include "export/html/HtmlText.h"

#include "export/html/Latin1Entities.h"
#include "platform/text/Windows1252.h"

#include <gtest/gtest.h>

namespace qof::html {
namespace {

TEST(HtmlText, TextWithinTheCodePageIsEscapedAsItsBytesWouldBe) {
    for (const std::string utf8 : {"", "a<b & \"c\"", "caf\u00e9  x  ",
                                   "\u20ac 12,50 \u2013 \u0160", "\t\r\n\u00a0\u00ff", "  "}) {
        EXPECT_EQ(htmlText(utf8), StrToLatin1(text::utf8ToWindows1252(utf8))) << utf8;
    }
}

TEST(HtmlText, CharactersBeyondTheCodePageBecomeReferences) {
    struct Case {
        std::string utf8, html;
    };
    const Case cases[] = {
        {"\u0141\u00f3d\u017a \u6771\u4eac \u0395\u03bb\u03bb\u03ac\u03b4\u03b1",
         "&#321;&oacute;d&#378; &#26481;&#20140; &#917;&#955;&#955;&#940;&#948;&#945;"},
        // The blanks follow the rule of the whole text, not of the pieces around a reference.
        {"a  \u6771  b ", "a &nbsp;&#26481; &nbsp;b "},
        {"\u6771   ", "&#26481; &nbsp; "},
        {"\u20ac<\U0001F600>&", "\x80&lt;&#128512;&gt;&amp;"}, // a surrogate pair is one character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(htmlText(c.utf8), c.html) << c.utf8;
    }
}

TEST(HtmlText, RawTextKeepsItsMarkupAndRefersToCharactersBeyondTheCodePage) {
    EXPECT_EQ(htmlRawText("<b>Caf\u00e9 &amp; \u20ac</b>"), "<b>Caf\xE9 &amp; \x80</b>");
    EXPECT_EQ(htmlRawText("\u6771\u4eac.qof <i>\U0001F600</i>"),
              "&#26481;&#20140;.qof <i>&#128512;</i>");
}

TEST(HtmlText, StyleSheetNamesEscapeForCss) {
    EXPECT_EQ(cssText("Arial"), "Arial");
    EXPECT_EQ(cssText("Caf\u00e9"), "Caf\xE9");
    EXPECT_EQ(cssText("MS \u660e\u671d"), "MS \\00660e\\00671d");
    EXPECT_EQ(cssText("\U0001D400"), "\\01d400");
}

} // namespace
} // namespace qof::html
