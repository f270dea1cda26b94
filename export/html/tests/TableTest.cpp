#include "export/html/TQorvHTM.h"
#include "export/html/tests/Golden.h"

#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <tuple>

namespace qof::html {
namespace {

struct ProgressCall {
    std::int32_t count, value;
    bool operator==(const ProgressCall&) const = default;
};

// Records the progress calls and cancels at call number `cancelAt` (0 never).
struct ProgressProbe {
    std::vector<ProgressCall> calls;
    std::size_t cancelAt = 0;

    void attach(TQorvHTM& w) {
        w.OnProgress = [this](boxes::TQorvObject&, std::int32_t count, std::int32_t value,
                              bool& cancel) {
            EXPECT_FALSE(cancel);
            calls.push_back({count, value});
            cancel = calls.size() == cancelAt;
        };
    }
};

const char* const kEmptyTable = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                                "width=\"0\">\r\n\r\n</table>\r\n";

TEST(Table, TwoBoxesSideBySide) {
    TQorvHTM w;
    TShp& a = w.AddBox(0, 0, 100, 20);
    w.SetFont(a, "Arial", 10, "", 0, 0, false, 0);
    a.setText("Total");
    w.AddBox(100, 0, 50, 20);
    EXPECT_EQ(w.InsertTable(), golden("two_box_table.html"));
}

TEST(Table, NoBoxes) {
    TQorvHTM w;
    EXPECT_EQ(w.InsertTable(), kEmptyTable);
}

TEST(Table, SpansPropertiesAndEmptyBoxes) {
    TQorvHTM w;
    w.AddBox(0, 0, 30, 30);  // three row bands of 10, two column bands of 10 and 20
    w.AddBox(30, 0, 10, 10); // splits the rows
    w.AddBox(30, 20, 10, 10);
    w.AddBox(0, 30, 10, 10); // splits the columns
    w.AddBox(10, 30, 0, 10); // zero width: covers no cell, not written
    EXPECT_EQ(w.InsertTable("class=\"nobreak\""),
              "<table class=\"nobreak\" width=\"40\">\r\n"
              "<tr>\r\n"
              "\t<td width=\"30\" height=\"30\" colspan=\"2\" rowspan=\"3\"></td>\r\n"
              "\t<td width=\"10\" height=\"10\"></td>\r\n"
              "\t<td width=\"0\" height=\"10\"></td>\r\n"
              "</tr>\r\n<tr>\r\n"
              "\t<td width=\"10\" height=\"10\"></td>\r\n"
              "\t<td width=\"0\" height=\"10\"></td>\r\n"
              "</tr>\r\n<tr>\r\n"
              "\t<td width=\"10\" height=\"10\"></td>\r\n"
              "\t<td width=\"0\" height=\"10\"></td>\r\n"
              "</tr>\r\n<tr>\r\n"
              "\t<td width=\"10\" height=\"10\"></td>\r\n"
              "\t<td width=\"20\" height=\"10\"></td>\r\n"
              "\t<td width=\"10\" height=\"10\"></td>\r\n"
              "\t<td width=\"0\" height=\"10\"></td>\r\n"
              "</tr>\r\n<tr>\r\n"
              "\t<td width=\"10\" height=\"0\"></td>\r\n"
              "\t<td width=\"20\" height=\"0\"></td>\r\n"
              "\t<td width=\"10\" height=\"0\"></td>\r\n"
              "\t<td width=\"0\" height=\"0\"></td>\r\n"
              "</tr>\r\n</table>\r\n");
}

TEST(Table, CellContentStyleAndClass) {
    TQorvHTM w;
    TShp& text = w.AddBox(0, 0, 40, 10);
    w.SetFont(text, "Arial", 10, "", 0, 0, false, 0);
    text.setText("a<b  c");
    w.SetBox(text, 8, 255, 2, 1, 0);
    text.BoxProperties = "padding: 1px;";
    TShp& hidden = w.AddBox(40, 0, 40, 10);
    w.SetFont(hidden, "Arial", 0, "", 0, 0, false, 0); // size 0: no class attribute
    hidden.setText("x");
    TShp& picture = w.AddBox(80, 0, 40, 10);
    picture.setImage("p.jpg");
    TShp& tag = w.AddBox(120, 0, 40, 10);
    tag.Tag = "<b>raw</b>";
    w.SortBoxes();
    boxes::TBandList rows;
    boxes::TBandList cols;
    w.BuildGrid(rows, cols);
    EXPECT_EQ(w.WriteRows(cols, rows),
              "<tr>\r\n"
              "\t<td width=\"40\" height=\"10\" style=\"border-width: 0px 0px 1px 0px; "
              "border-color: #FF0000; border-style: dotted; background-color: "
              "#000000;padding: 1px;\" class=\"cfn0\">a&lt;b &nbsp;c</td>\r\n"
              "\t<td width=\"40\" height=\"10\">x</td>\r\n"
              "\t<td width=\"40\" height=\"10\"><img width=\"40\" height=\"10\" "
              "src=\"p.jpg\"></td>\r\n"
              "\t<td width=\"40\" height=\"10\"><b>raw</b></td>\r\n"
              "</tr>\r\n<tr>\r\n"
              "\t<td width=\"40\" height=\"0\"></td>\r\n"
              "\t<td width=\"40\" height=\"0\"></td>\r\n"
              "\t<td width=\"40\" height=\"0\"></td>\r\n"
              "\t<td width=\"40\" height=\"0\"></td>\r\n"
              "</tr>");
}

TEST(Table, OverlappingBoxesBecomeLayersBeforeTheTable) {
    TQorvHTM w;
    w.AddBox(0, 0, 10, 10);
    TShp& later = w.AddBox(9, 9, 20, 20); // one pixel of overlap
    later.setText("L");
    const std::string table = "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                              "width=\"10\">\r\n<tr>\r\n\t<td width=\"10\" height=\"10\">"
                              "</td>\r\n</tr>\r\n</table>\r\n";
    const std::string layer = "<div style=\"position: relative; display: block; float: "
                              "left;\">\r\n<div style=\"position: absolute; left: 9px; top: "
                              "9px; width: 20px; height: 20px; z-index: 1;\">L</div>\r\n"
                              "</div>\r\n";
    EXPECT_EQ(w.InsertTable(), layer + table);
    EXPECT_EQ(w.InsertTable(), layer + table); // the layer stays and is written again
}

TEST(Table, ProgressPerBoxCellAndCancel) {
    const auto page = [](TQorvHTM& w) {
        w.AddBox(0, 10, 10, 10); // added first, sorted second
        w.AddBox(0, 0, 10, 10);
        w.AddBox(10, 0, 10, 10);
        w.AddBox(5, 5, 10, 10); // overlaps the first: a layer, no cell
    };
    {
        TQorvHTM w;
        ProgressProbe probe;
        probe.attach(w);
        page(w);
        w.InsertTable();
        EXPECT_EQ(probe.calls, (std::vector<ProgressCall>{{4, 0}, {0, 1}, {0, 2}, {0, 3}}));
    }
    {
        TQorvHTM w;
        ProgressProbe probe;
        probe.cancelAt = 1;
        probe.attach(w);
        page(w);
        EXPECT_EQ(w.InsertTable(), "");
        EXPECT_TRUE(w.Layers.empty()); // nothing moved, nothing sorted
        EXPECT_EQ(w.Boxes[0]->Top, 10);
    }
    {
        // A cancel at the second cell closes the first row after the first box's cell.
        TQorvHTM w;
        ProgressProbe probe;
        probe.cancelAt = 3;
        probe.attach(w);
        page(w);
        EXPECT_EQ(w.InsertTable(),
                  "<div style=\"position: relative; display: block; float: left;\">\r\n"
                  "<div style=\"position: absolute; left: 5px; top: 5px; width: 10px; "
                  "height: 10px; z-index: 1;\"></div>\r\n</div>\r\n"
                  "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" width=\"20\">\r\n"
                  "<tr>\r\n\t<td width=\"10\" height=\"10\"></td>\r\n</tr>\r\n</table>\r\n");
    }
}

TEST(Table, CancelAtTheFirstCellKeepsTheEmptyCellsBeforeIt) {
    TQorvHTM w;
    ProgressProbe probe;
    probe.cancelAt = 2;
    probe.attach(w);
    w.AddBox(20, 0, 10, 10);
    EXPECT_EQ(w.InsertTable(), "<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" "
                               "width=\"30\">\r\n<tr>\r\n\t<td width=\"20\" height=\"10\"></td>"
                               "\r\n</tr>\r\n</table>\r\n");
}

// The table writer keeps the grid on copies of the boxes and gives the boxes their grid fields
// late; the boxes must end as the separate steps leave them, and the rows as WriteRows writes
// them from those fields: boxes without area (never written as a cell), negative sizes (whose
// span depends on the fields before), overlaps, pages out of order, a second run, a table over
// the cell limit.
TEST(Table, EndsWithTheFieldsAndRowsOfTheSeparateSteps) {
    std::mt19937 random(7);
    for (int page = 0; page < 200; ++page) {
        TQorvHTM w;
        TQorvHTM reference;
        std::uniform_int_distribution<std::int32_t> pos(-1, 8);
        std::uniform_int_distribution<std::int32_t> size(-1, 4);
        const int count = std::uniform_int_distribution<int>(0, 30)(random);
        for (int i = 0; i < count; ++i) {
            const std::int32_t l = pos(random) * 10, t = pos(random) * 10;
            const std::int32_t width = size(random) * 10, height = size(random) * 10;
            w.AddBox(l, t, width, height).setText(std::to_string(i));
            reference.AddBox(l, t, width, height).setText(std::to_string(i));
        }
        const bool overLimit = page % 5 == 4;
        if (overLimit) {
            w.setCellLimit(1);
        }
        for (int run = 0; run < 2; ++run) {
            if (!reference.MoveOverlapsToLayers()) {
                reference.SortBoxes();
            }
            TBandList rows;
            TBandList cols;
            reference.BuildGrid(rows, cols);
            const bool throws = overLimit && rows.size() * cols.size() > 1;
            std::string table;
            if (throws) {
                EXPECT_THROW(w.InsertTable(), std::length_error) << page;
            } else {
                table = w.InsertTable();
                EXPECT_NE(table.find(reference.WriteRows(cols, rows)), std::string::npos) << page;
            }
            ASSERT_EQ(w.Boxes.size(), reference.Boxes.size()) << page;
            ASSERT_EQ(w.Layers.size(), reference.Layers.size()) << page;
            for (std::size_t i = 0; i < w.Boxes.size(); ++i) {
                const TShp& a = *w.Boxes[i];
                const TShp& b = *reference.Boxes[i];
                ASSERT_EQ(std::tie(a.Id, a.Row, a.Col, a.RowSpan, a.ColSpan),
                          std::tie(b.Id, b.Row, b.Col, b.RowSpan, b.ColSpan))
                    << page << ' ' << run << ' ' << i;
            }
        }
    }
}

} // namespace
} // namespace qof::html
