#include "export/html/HtmlDocument.h"

#include <gtest/gtest.h>

namespace qof::html {
namespace {

TEST(HtmlDocument, KeepsTheBodyAcrossPagesAndDefaultsTheFont) {
    HtmlDocument d;
    EXPECT_EQ(d.addBox(0, 0, 100, 20).Id, 0);
    d.setFont(0, "", 10, "", 0, 0, false, 0); // no name: Courier
    d.box(0).setText("\x80 x");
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
