#include "export/html/Latin1Entities.h"

#include <gtest/gtest.h>
#include <random>

namespace qof::html {
namespace {

TEST(Latin1Entities, StrToLatin1) {
    struct Case {
        std::string text, html;
    };
    const Case cases[] = {
        {"", ""},
        {"a<b", "a&lt;b"},
        {"AT&T", "AT&amp;T"},
        {"\"x\" > y", "&quot;x&quot; &gt; y"},
        {"\xE9", "&eacute;"},
        {"\xA0", "&nbsp;"},
        {"\xA9\xC7\xD7\xDF\xF7\xFF", "&copy;&Ccedil;&times;&szlig;&divide;&yuml;"},
        {"a  b", "a &nbsp;b"},
        {"\t\r\n\x7F\x80\x9F'", "\t\r\n\x7F\x80\x9F'"}, // unchanged
        {"&amp;", "&amp;amp;"},                         // entities are not walked again
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StrToLatin1(c.text), c.html) << c.text;
    }
}

TEST(Latin1Entities, LongTextsEscapeLikeShortOnes) {
    const std::string chunk = "A&B <c> \xE9 \"q\"  ";
    const std::string expected = "A&amp;B &lt;c&gt; &eacute; &quot;q&quot; &nbsp;";
    std::string longText;
    std::string longHtml;
    while (longText.size() < 300) {
        longText += chunk;
        longHtml += expected;
    }
    longText += 'z';
    longHtml += 'z';
    EXPECT_EQ(StrToLatin1(longText), longHtml);
}

TEST(Latin1Entities, EveryCodeFrom160HasItsName) {
    EXPECT_EQ(entityName(160), "nbsp");
    EXPECT_EQ(entityName(161), "iexcl");
    EXPECT_EQ(entityName(162), "cent");
    EXPECT_EQ(entityName(169), "copy");
    EXPECT_EQ(entityName(199), "Ccedil");
    EXPECT_EQ(entityName(215), "times");
    EXPECT_EQ(entityName(223), "szlig");
    EXPECT_EQ(entityName(233), "eacute");
    EXPECT_EQ(entityName(247), "divide");
    EXPECT_EQ(entityName(255), "yuml");
    for (int code = 0; code < 256; ++code) {
        const bool named = code == 34 || code == 38 || code == 60 || code == 62 || code >= 160;
        EXPECT_EQ(entityName(static_cast<unsigned char>(code)).empty(), !named) << code;
    }
}

TEST(Latin1Entities, ReplaceSpaceRuns) {
    struct Case {
        std::string text, result;
    };
    const Case cases[] = {
        {"", ""},
        {" ", " "},
        {"a b", "a b"},
        {"a  b", "a &nbsp;b"},
        {"a   b", "a &nbsp;&nbsp;b"},
        {"a  ", "a  "},
        {"a   ", "a &nbsp; "},
        {"  a", " &nbsp;a"},
        {"a  b  c", "a &nbsp;b &nbsp;c"},
        {"  ", "  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReplaceSpaceRuns(c.text), c.result) << '"' << c.text << '"';
    }
}

// The blank-run walk step by step: positions from 1, the text rebuilt at each replacement.
std::string referenceSpaceRuns(std::string s) {
    const auto pos = [&s]() {
        const std::size_t p = s.find("  ");
        return p == std::string::npos ? std::size_t{0} : p + 1;
    };
    std::size_t p = pos();
    if (p == 0) {
        return s;
    }
    std::size_t len = s.size();
    int run = 1;
    ++p;
    while (p < len) {
        if (s[p - 1] == ' ') {
            ++run;
        } else {
            p = pos();
            if (p == 0) {
                return s;
            }
            run = 1;
        }
        if (run > 1) {
            s.insert(p - 1, "&nbsp;");
            p += 5;
            s.erase(p, 1);
            len += 5;
        }
        ++p;
    }
    return s;
}

TEST(Latin1Entities, ReplaceSpaceRunsMatchesTheStepwiseWalk) {
    std::mt19937 random(7);
    const char alphabet[] = {' ', ' ', ' ', 'a', '&'};
    for (int i = 0; i < 3000; ++i) {
        std::string text(std::uniform_int_distribution<std::size_t>(0, 14)(random), ' ');
        for (char& c : text) {
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, 4)(random)];
        }
        ASSERT_EQ(ReplaceSpaceRuns(text), referenceSpaceRuns(text)) << '"' << text << '"';
    }
}

} // namespace
} // namespace qof::html
