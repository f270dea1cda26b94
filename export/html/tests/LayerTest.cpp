#include "export/html/TQorvHTM.h"
#include "export/html/tests/Golden.h"

#include <gtest/gtest.h>

namespace qof::html {
namespace {

TEST(Layer, BoxWithTextAndBorder) {
    TQorvHTM w;
    TShp& box = w.AddBox(10, 20, 100, 30);
    w.SetFont(box, "Arial", 10, "", 0, 0, false, 0);
    box.setText("A");
    w.SetBox(box, 15, 0, 0, 1, 16777215);
    EXPECT_EQ(w.InsertLayer(), golden("layer_example.html"));
}

TEST(Layer, ContainerOfNoBoxesClassAndProperties) {
    TQorvHTM w;
    EXPECT_EQ(w.InsertLayer(), "<div style=\"position: relative; display: block; left: 0px; "
                               "top: 0px; width: 1px; height: 1px; \">\r\n</div>\r\n");
    EXPECT_EQ(w.InsertLayer("  border: 0;  ", "break"),
              "<div class=\"break\" style=\"position: relative; display: block; left: 0px; "
              "top: 0px; width: 1px; height: 1px; border: 0;\">\r\n</div>\r\n");
}

TEST(Layer, WritesBoxesWithTextOrPictureRecordsOnly) {
    TQorvHTM w;
    TShp& tagOnly = w.AddBox(0, 0, 300, 200); // not written, but its size counts
    tagOnly.Tag = "<hr>";
    TShp& picture = w.AddBox(0, 0, 10, 10);
    picture.setText("");
    picture.setImage("a.jpg");
    TShp& emptyText = w.AddBox(20, 0, 10, 10);
    emptyText.setText("");
    emptyText.Tag = "<i>t</i>";
    EXPECT_EQ(w.InsertLayer(),
              "<div style=\"position: relative; display: block; left: 0px; top: 0px; "
              "width: 301px; height: 201px; \">\r\n"
              "\t<div style=\"position: absolute; left: 0px; top: 0px; width: 10px; height: "
              "10px; z-index: 0;\"><img width=\"10\" height=\"10\" src=\"a.jpg\"></div>\r\n"
              "\t<div style=\"position: absolute; left: 20px; top: 0px; width: 10px; height: "
              "10px; z-index: 0;\"><i>t</i></div>\r\n"
              "</div>\r\n");
    EXPECT_EQ(w.Boxes[0].get(), &tagOnly); // no sorting, no overlap pass
    EXPECT_TRUE(w.Layers.empty());
}

TEST(Layer, StyleAttribute) {
    struct Case {
        const char* name;
        std::int32_t borderType, borderStyle, borderWidth, backColor;
        const char* properties;
        std::int32_t zindex;
        const char* style;
    };
    const Case cases[] = {
        {"nothing", 0, 0, 0, 16777215, "", -1, ""},
        {"position", 0, 0, 0, 16777215, "", 3,
         " style=\"position: absolute; left: 1px; top: 2px; width: 3px; height: 4px; "
         "z-index: 3;\""},
        {"bottom border", 8, 0, 2, 16777215, "", -1,
         " style=\"border-width: 0px 0px 2px 0px; border-color: #FF0000; border-style: "
         "solid;\""},
        {"top left right", 7, 1, 1, 16777215, "", -1,
         " style=\"border-width: 1px 1px 0px 1px; border-color: #FF0000; border-style: "
         "dashed;\""},
        {"dash dot dot", 15, 4, 1, 16777215, "", -1,
         " style=\"border-width: 1px 1px 1px 1px; border-color: #FF0000; border-style: "
         "dashed;\""},
        {"dotted", 15, 2, 1, 16777215, "", -1,
         " style=\"border-width: 1px 1px 1px 1px; border-color: #FF0000; border-style: "
         "dotted;\""},
        {"width without sides", 0, 0, 3, 16777215, "", -1, ""},
        {"sides without width", 15, 0, 0, 16777215, "", -1, ""},
        {"negative width", 15, 0, -2, 16777215, "", -1, ""},
        {"black background", 0, 0, 0, 0, "", -1, " style=\"background-color: #000000;\""},
        {"background then properties", 0, 0, 0, 0, "color: red; ", -1,
         " style=\"background-color: #000000;color: red;\""},
        {"blank properties", 0, 0, 0, 16777215, "  ", -1, " style=\"\""},
    };
    for (const Case& c : cases) {
        TQorvHTM w;
        TShp& box = w.AddBox(1, 2, 3, 4);
        w.SetBox(box, c.borderType, 255, c.borderStyle, c.borderWidth, c.backColor);
        box.BoxProperties = c.properties;
        EXPECT_EQ(TQorvHTM::StyleAttribute(box, c.zindex), c.style) << c.name;
    }
}

TEST(Layer, BorderStyleNames) {
    EXPECT_EQ(TQorvHTM::BorderStyleName(0), "solid");
    EXPECT_EQ(TQorvHTM::BorderStyleName(1), "dashed");
    EXPECT_EQ(TQorvHTM::BorderStyleName(2), "dotted");
    EXPECT_EQ(TQorvHTM::BorderStyleName(3), "dashed");
    EXPECT_EQ(TQorvHTM::BorderStyleName(4), "");
}

TEST(Layer, CancelAtTheStartAndInside) {
    const auto page = [](TQorvHTM& w, int cancelAt, std::vector<std::int32_t>& values) {
        w.OnProgress = [&values, cancelAt](boxes::TQorvObject&, std::int32_t count,
                                           std::int32_t value, bool& cancel) {
            values.push_back(count != 0 ? -count : value);
            cancel = static_cast<int>(values.size()) == cancelAt;
        };
        w.AddBox(0, 0, 10, 10).setText("a");
        w.AddBox(50, 60, 10, 10).Tag = "t"; // visited, not written
        w.AddBox(0, 20, 10, 10).setText("c");
    };
    {
        TQorvHTM w;
        std::vector<std::int32_t> values;
        page(w, 1, values);
        EXPECT_EQ(w.InsertLayer(), "");
        EXPECT_EQ(values, std::vector<std::int32_t>{-3});
    }
    {
        TQorvHTM w;
        std::vector<std::int32_t> values;
        page(w, 4, values); // at the third box
        EXPECT_EQ(w.InsertLayer("", "nobreak"),
                  "<div class=\"nobreak\" style=\"position: relative; display: block; left: "
                  "0px; top: 0px; width: 61px; height: 71px; \">\r\n"
                  "\t<div style=\"position: absolute; left: 0px; top: 0px; width: 10px; "
                  "height: 10px; z-index: 0;\">a</div>\r\n</div>\r\n");
        EXPECT_EQ(values, (std::vector<std::int32_t>{-3, 1, 2, 3}));
    }
}

} // namespace
} // namespace qof::html
