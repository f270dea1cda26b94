#include "export/html/HtmlDocument.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qof::html {
namespace {

std::string bodyOf(const HtmlDocument& d) {
    std::string body;
    for (const std::string& block : d.body()) {
        body += block;
    }
    return body;
}

TEST(HtmlDocument, KeepsTheBodyAcrossPagesAndDefaultsTheFont) {
    HtmlDocument d;
    EXPECT_EQ(d.addBox(0, 0, 100, 20).Id, 0);
    d.setFont(0, "", 10, "", 0, 0, false, 0); // no name: Courier
    d.box(0).setText("\u20ac x");             // UTF-8; the document holds the code page's byte
    d.insertTable("");
    d.clear();
    EXPECT_EQ(d.currentBox(), nullptr);
    EXPECT_EQ(d.addBox(0, 0, 10, 10).Id, 0);
    EXPECT_THROW(d.box(1), boxes::BoxNotFound);
    d.insertTags("<p>\xE9</p>");
    const std::string html = d.html();
    EXPECT_NE(html.find("td, div {font-family: Courier; font-size: 10pt;"), std::string::npos);
    EXPECT_NE(html.find("class=\"cfn0\">\x80 x</td>"), std::string::npos);
    EXPECT_NE(html.find("<p>\xE9</p></body>"), std::string::npos);
    EXPECT_EQ(d.html(), html);
}

// The body is kept in blocks of about a megabyte: fragments on both sides of a block's end, and
// one larger than a block, stay whole and in call order.
TEST(HtmlDocument, ABodyOfManyBlocksKeepsEveryFragmentInOrder) {
    HtmlDocument d;
    std::string expected;
    for (int i = 0; i < 3000; ++i) {
        const std::string tags = "<p>" + std::to_string(i) + std::string(997, 'x') + "</p>";
        d.insertTags(tags);
        expected += tags;
        if (i == 1500) {
            const std::string large(3 << 20, char(0xE9));
            d.insertTags(large);
            expected += large;
        }
        if (i % 700 == 0) {
            // A page's layer or table: what was there stays, the page follows it.
            d.clear();
            d.addBox(0, 0, 10, 10);
            d.box(0).setText("page " + std::to_string(i));
            i % 1400 == 0 ? d.insertLayer("", "") : d.insertTable("");
            const std::string body = bodyOf(d);
            ASSERT_EQ(body.substr(0, expected.size()), expected);
            ASSERT_NE(body.find("page " + std::to_string(i), expected.size()), std::string::npos);
            expected = body;
        }
    }
    EXPECT_GT(d.body().size(), 3u);
    EXPECT_EQ(bodyOf(d), expected);
    const HtmlDocument::Frame frame = d.frame();
    EXPECT_EQ(d.html(), frame.before + expected + frame.after);
}

TEST(HtmlDocument, FindsBoxesMovedToLayers) {
    HtmlDocument d;
    d.addBox(0, 0, 10, 10);
    d.addBox(5, 5, 10, 10); // moved to the layers by the table run
    d.addBox(50, 0, 10, 10);
    d.insertTable("");
    d.box(1).setText("later");
    d.insertLayer("", "");
    EXPECT_EQ(d.html().find(">later<"), std::string::npos);
    d.insertTable("");
    EXPECT_NE(d.html().find(">later<"), std::string::npos);
}

// Boxes along a diagonal make a grid of n by n cells, nearly all written as empty cells.
TEST(HtmlDocument, ATableBeyondTheCellLimitIsRefusedAndLeavesTheBodyAsItWas) {
    HtmlDocument d;
    d.writer().setCellLimit(9);
    for (int n : {3, 4}) {
        d.clear();
        for (int i = 0; i < n; ++i) {
            d.addBox(i * 10, i * 10, 10, 10);
        }
        if (n == 3) {
            d.insertTable(""); // three by three: at the limit
            const std::string body = bodyOf(d);
            EXPECT_EQ(std::count(body.begin(), body.end(), '\t'), 9);
        } else {
            const std::string before = bodyOf(d);
            try {
                d.insertTable("");
                ADD_FAILURE() << "a table of 16 cells was written";
            } catch (const std::length_error& e) {
                EXPECT_STREQ(e.what(), "table of 4 rows and 4 columns: more than 9 cells");
            }
            EXPECT_EQ(bodyOf(d), before);
        }
    }
    EXPECT_EQ(HtmlDocument().writer().cellLimit(), 20'000'000u);
}

TEST(HtmlDocument, AMissingBoxNamesItsIndex) {
    HtmlDocument d;
    d.addBox(0, 0, 10, 10);
    try {
        d.setBox(7, 1, 0, 0, 1, 0);
        ADD_FAILURE() << "no failure for box 7";
    } catch (const boxes::BoxNotFound& e) {
        EXPECT_STREQ(e.what(), "Box 7 not found");
    }
}

} // namespace
} // namespace qof::html
