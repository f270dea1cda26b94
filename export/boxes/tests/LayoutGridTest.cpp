#include "export/boxes/LayoutGrid.h"

#include "export/boxes/TGrade.h"
#include "export/boxes/TQorvObject.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace qof::boxes {
namespace {

TEST(LayoutGrid, TableInfoOfThreeBoxes) {
    TQorvObject o;
    o.AddBox(0, 50, 150, 20); // C, added first: TableInfo sorts
    o.AddBox(100, 0, 50, 50); // B
    o.AddBox(0, 0, 100, 50);  // A
    EXPECT_EQ(o.TableInfo(), "table: 2 3 150\r\n"
                             "cols: 100 50 0\r\n"
                             "rows: 50 20\r\n"
                             "boxes: 3\r\n"
                             "box 1: 0 0 1 1 100 50\r\n"
                             "box 2: 0 1 1 1 50 50\r\n"
                             "box 3: 1 0 1 2 150 20\r\n");
}

TEST(LayoutGrid, TableInfoEdgeCases) {
    struct Box {
        std::int32_t left, top, width, height;
    };
    struct Case {
        const char* name;
        std::vector<Box> boxes;
        const char* info;
    };
    const Case cases[] = {
        {"no boxes", {}, "table: 0 0 0\r\ncols:\r\nrows:\r\nboxes: 0\r\n"},
        {"away from the origin",
         {{10, 20, 30, 40}},
         "table: 2 2 40\r\ncols: 10 30\r\nrows: 20 40\r\nboxes: 1\r\nbox 1: 1 1 1 1 30 40\r\n"},
        {"at the origin",
         {{0, 0, 30, 40}},
         "table: 1 1 30\r\ncols: 30\r\nrows: 40\r\nboxes: 1\r\nbox 1: 0 0 1 1 30 40\r\n"},
        {"side by side",
         {{0, 0, 30, 10}, {30, 0, 20, 10}},
         "table: 2 2 50\r\ncols: 30 20\r\nrows: 10 0\r\nboxes: 2\r\n"
         "box 1: 0 0 1 1 30 10\r\nbox 2: 0 1 1 1 20 10\r\n"},
        {"zero width",
         {{0, 0, 30, 10}, {10, 0, 0, 10}},
         "table: 2 2 30\r\ncols: 10 20\r\nrows: 10 0\r\nboxes: 2\r\n"
         "box 1: 0 0 1 2 30 10\r\nbox 2: 0 1 1 0 0 10\r\n"},
        {"negative position",
         {{-10, 0, 30, 10}},
         "table: 1 2 20\r\ncols: -10 30\r\nrows: 10\r\nboxes: 1\r\nbox 1: 0 1 1 1 30 10\r\n"},
    };
    for (const Case& c : cases) {
        TQorvObject o;
        for (const Box& b : c.boxes) {
            o.AddBox(b.left, b.top, b.width, b.height);
        }
        EXPECT_EQ(o.TableInfo("ignored"), c.info) << c.name;
    }
}

TEST(LayoutGrid, LayersTakeNoPartInTableInfo) {
    TQorvObject o;
    o.AddBox(0, 0, 30, 40);
    o.AddBox(10, 10, 50, 50);
    o.MoveOverlapsToLayers();
    EXPECT_EQ(o.TableInfo(),
              "table: 1 1 30\r\ncols: 30\r\nrows: 40\r\nboxes: 1\r\nbox 1: 0 0 1 1 30 40\r\n");
}

TEST(LayoutGrid, SumBands) {
    const TBandList bands{100, 50, 0, 7};
    EXPECT_EQ(SumBands(bands, 0, 3), 157);
    EXPECT_EQ(SumBands(bands, 1, 1), 50);
    EXPECT_EQ(SumBands(bands, 2, 1), 0);
    EXPECT_EQ(SumBands({}, 0, -1), 0);
}

TEST(LayoutGrid, GradeHoldsTheCoveringBoxes) {
    TQorvObject o;
    TShp& wide = o.AddBox(0, 0, 100, 30); // three row bands
    TShp& a = o.AddBox(100, 0, 10, 10);
    TShp& b = o.AddBox(100, 20, 10, 10);
    o.SortBoxes();
    TBandList rows;
    TBandList cols;
    o.BuildGrid(rows, cols);
    EXPECT_EQ(rows, (TBandList{10, 10, 10, 0}));
    EXPECT_EQ(cols, (TBandList{100, 10, 0}));
    EXPECT_EQ(wide.RowSpan, 3);
    const TGrade grade(rows, cols, o.Boxes);
    ASSERT_EQ(grade.rowCount(), 4u);
    ASSERT_EQ(grade.colCount(), 3u);
    const std::vector<std::vector<TShp*>> expected = {
        {&wide, &a, nullptr},
        {&wide, nullptr, nullptr},
        {&wide, &b, nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (std::size_t r = 0; r < 4; ++r) {
        for (std::size_t c = 0; c < 3; ++c) {
            EXPECT_EQ(grade.at(r, c), expected[r][c]) << r << ',' << c;
        }
    }
}

// Each cell holds the last box in list order that covers it, whether few boxes share the cells
// or many lie piled over most of the grid; covers that start before the grid, reach past it or
// cover nothing are cut at its edges.
TEST(LayoutGrid, GradeKeepsTheLastCoveringBoxOfEveryCell) {
    struct Pile {
        const char* name;
        int boxes;
        std::int32_t maxSpan;
        std::int32_t firstRow; // rows above it stay empty
    };
    const std::size_t rowCount = 30;
    const std::size_t colCount = 40;
    const TBandList rows(rowCount, 10);
    const TBandList cols(colCount, 10);
    const std::uint64_t cells = rowCount * colCount;
    std::mt19937 random(11);
    for (const Pile& pile : {Pile{"sparse", 20, 4, -3}, Pile{"piled", 600, 45, 2}}) {
        TQorvObject o;
        std::vector<BandCover> rowCovers;
        std::vector<BandCover> colCovers;
        std::uniform_int_distribution<std::int32_t> first(-3, 42);
        std::uniform_int_distribution<std::int32_t> span(-2, pile.maxSpan);
        std::vector<std::int32_t> owner(cells, -1); // painted in list order
        std::uint64_t area = 0;
        for (int i = 0; i < pile.boxes; ++i) {
            o.AddBox(0, 0, 1, 1);
            rowCovers.push_back({std::max(first(random), pile.firstRow), span(random)});
            colCovers.push_back({first(random), span(random)});
            const auto r0 = std::max(rowCovers.back().first, 0);
            const auto c0 = std::max(colCovers.back().first, 0);
            const auto r1 = std::min<std::int32_t>(rowCovers.back().first + rowCovers.back().span,
                                                   static_cast<std::int32_t>(rowCount));
            const auto c1 = std::min<std::int32_t>(colCovers.back().first + colCovers.back().span,
                                                   static_cast<std::int32_t>(colCount));
            for (std::int32_t r = r0; r < r1; ++r) {
                for (std::int32_t c = c0; c < c1; ++c) {
                    owner[static_cast<std::size_t>(r) * colCount + static_cast<std::size_t>(c)] = i;
                    ++area;
                }
            }
        }
        if (pile.boxes > 100) {
            ASSERT_GT(area, 4 * cells + 4096) << "many times the cells";
        }
        const TGrade grade(rows, cols, o.Boxes, rowCovers, colCovers);
        std::size_t empty = 0;
        for (std::size_t r = 0; r < rowCount; ++r) {
            for (std::size_t c = 0; c < colCount; ++c) {
                const std::int32_t i = owner[r * colCount + c];
                empty += i < 0 ? 1 : 0;
                ASSERT_EQ(grade.at(r, c),
                          i < 0 ? nullptr : o.Boxes[static_cast<std::size_t>(i)].get())
                    << pile.name << ' ' << r << ',' << c;
            }
        }
        EXPECT_EQ(grade.emptyCount(), empty) << pile.name;
        EXPECT_GT(empty, 0u) << pile.name;
    }
}

TEST(LayoutGrid, BoxesOfNegativeSizeStayInsideTheGrade) {
    // The end edge of a box of negative width comes before its start edge, so its span is
    // measured from the column it had before and reaches past the grid.
    TQorvObject o;
    for (std::int32_t left = 0; left < 40; left += 10) {
        o.AddBox(left, 0, 10, 10);
    }
    TShp& odd = o.AddBox(50, 0, -5, 10);
    TBandList rows;
    TBandList cols;
    o.BuildGrid(rows, cols);
    ASSERT_EQ(cols.size(), 6u);
    EXPECT_EQ(odd.Col, 6);
    EXPECT_EQ(odd.ColSpan, 5);
    const TGrade grade(rows, cols, o.Boxes);
    for (std::size_t r = 0; r < grade.rowCount(); ++r) {
        for (std::size_t c = 0; c < grade.colCount(); ++c) {
            EXPECT_NE(grade.at(r, c), &odd);
        }
    }
}

// The grid walk as a list that loses its merged entries one by one.
TBandList referenceCollapse(std::vector<TEdge> list, BoxList& boxes, bool rows) {
    std::stable_sort(list.begin(), list.end(), [](const TEdge& a, const TEdge& b) {
        return a.Pos != b.Pos ? a.Pos < b.Pos : a.Kind < b.Kind;
    });
    std::int32_t line = 0;
    std::int32_t prev = 0;
    std::size_t index = 0;
    while (index < list.size()) {
        TEdge& e = list[index];
        if (e.Pos != prev) {
            ++line;
        }
        TShp& b = *boxes[static_cast<std::size_t>(e.BoxIndex)];
        if (e.Kind == EdgeKind::Start) {
            (rows ? b.Row : b.Col) = line;
        } else {
            (rows ? b.RowSpan : b.ColSpan) = line - (rows ? b.Row : b.Col);
        }
        if (e.Pos == prev && index != list.size() - 1) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            const std::int32_t p = e.Pos;
            e.Pos = p - prev;
            prev = p;
            ++index;
        }
    }
    TBandList bands;
    for (const TEdge& e : list) {
        bands.push_back(e.Pos);
    }
    return bands;
}

TEST(LayoutGrid, MatchesTheStepByStepWalkOnRandomPages) {
    std::mt19937 random(4);
    for (int page = 0; page < 300; ++page) {
        TQorvObject fast;
        TQorvObject slow;
        // Edges on few positions are walked from a table of them. Some pages have the edges of
        // one axis or of both on so many positions that they are sorted instead (by radix: a
        // long list), while the other axis may still be walked from its table. Every third
        // page is in reading order with one height for all boxes, so that its top and its bottom
        // edges are each sorted already (the merging path when sorted).
        const bool manyRows = page % 10 == 0 || page % 10 == 5;
        const bool manyCols = page % 10 == 0 || page % 10 == 7;
        const bool many = manyRows || manyCols;
        const auto positions = [](bool manyOnAxis) {
            return std::uniform_int_distribution<std::int32_t>(manyOnAxis ? -100000 : -2,
                                                               manyOnAxis ? 100000 : 12);
        };
        auto left = positions(manyCols);
        auto top = positions(manyRows);
        std::uniform_int_distribution<std::int32_t> size(-1, 6);
        const int count = many ? 4500 : std::uniform_int_distribution<int>(0, 25)(random);
        const bool readingOrder = page % 3 == 1;
        const std::int32_t pageHeight = size(random) * 10;
        for (int i = 0; i < count; ++i) {
            const std::int32_t l = left(random) * 10, t = top(random) * 10;
            const std::int32_t w = size(random) * 10;
            const std::int32_t h = readingOrder ? pageHeight : size(random) * 10;
            fast.AddBox(l, t, w, h);
            slow.AddBox(l, t, w, h);
        }
        if (readingOrder) {
            fast.SortBoxes();
            slow.SortBoxes();
        }
        TBandList rows;
        TBandList cols;
        std::vector<BandCover> rowCovers;
        std::vector<BandCover> colCovers;
        BuildGrid(fast.Boxes, rows, cols, &rowCovers, &colCovers);
        std::vector<TEdge> rowEdges;
        std::vector<TEdge> colEdges;
        for (std::size_t i = 0; i < slow.Boxes.size(); ++i) {
            const TShp& b = *slow.Boxes[i];
            const auto index = static_cast<std::int32_t>(i);
            colEdges.push_back({b.Left, EdgeKind::Start, index});
            colEdges.push_back({b.Right, EdgeKind::End, index});
            rowEdges.push_back({b.Top, EdgeKind::Start, index});
            rowEdges.push_back({b.Bottom, EdgeKind::End, index});
        }
        ASSERT_EQ(rows, referenceCollapse(rowEdges, slow.Boxes, true)) << page;
        ASSERT_EQ(cols, referenceCollapse(colEdges, slow.Boxes, false)) << page;
        for (std::size_t i = 0; i < fast.Boxes.size(); ++i) {
            const TShp& f = *fast.Boxes[i];
            const TShp& s = *slow.Boxes[i];
            ASSERT_EQ(std::tie(f.Row, f.Col, f.RowSpan, f.ColSpan),
                      std::tie(s.Row, s.Col, s.RowSpan, s.ColSpan))
                << page << ' ' << i;
            ASSERT_EQ(std::tie(rowCovers[i].first, rowCovers[i].span, colCovers[i].first,
                               colCovers[i].span),
                      std::tie(s.Row, s.RowSpan, s.Col, s.ColSpan))
                << page << ' ' << i;
        }
        if (many) {
            continue; // a matrix of some 9,000 by 9,000 cells
        }
        // The matrix from the covers is the one read from the boxes.
        const TGrade fromBoxes(rows, cols, fast.Boxes);
        const TGrade fromCovers(rows, cols, fast.Boxes, rowCovers, colCovers);
        std::size_t empty = 0;
        for (std::size_t r = 0; r < fromBoxes.rowCount(); ++r) {
            for (std::size_t c = 0; c < fromBoxes.colCount(); ++c) {
                ASSERT_EQ(fromCovers.at(r, c), fromBoxes.at(r, c)) << page << ' ' << r << ',' << c;
                empty += fromBoxes.at(r, c) == nullptr ? 1 : 0;
            }
        }
        EXPECT_EQ(fromCovers.emptyCount(), empty) << page;
    }
}

} // namespace
} // namespace qof::boxes
