#include "export/boxes/OverlapPass.h"

#include "export/boxes/TQorvObject.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <random>

namespace qof::boxes {
namespace {

// The overlap pass exactly as the list walk goes: compare each box with every later one, move
// each that overlaps it.
void referencePass(BoxList& boxes, BoxList& layers) {
    std::size_t i = 0;
    while (boxes.size() > 0 && i < boxes.size() - 1) {
        const TShp& p = *boxes[i];
        for (std::size_t j = i + 1; j < boxes.size();) {
            const TShp& q = *boxes[j];
            const bool overlap = std::max(p.Left, q.Left) < std::min(p.Right, q.Right) &&
                                 std::max(p.Top, q.Top) < std::min(p.Bottom, q.Bottom);
            if (overlap) {
                layers.push_back(std::move(boxes[j]));
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
        ++i;
    }
}

// No two boxes left in the list overlap.
void expectApart(const BoxList& boxes, const char* name, int page) {
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            ASSERT_FALSE(rectanglesIntersect(*boxes[i], *boxes[j]))
                << name << ' ' << page << ": " << boxes[i]->Id << " and " << boxes[j]->Id;
        }
    }
}

std::vector<std::int32_t> ids(const BoxList& list) {
    std::vector<std::int32_t> result;
    for (const auto& b : list) {
        result.push_back(b->Id);
    }
    return result;
}

struct PageShape {
    const char* name;
    int boxes;
    std::int32_t positions; // coordinates are multiples of `step` below positions * step
    std::int32_t step;
    std::int32_t maxSize;
};

class OverlapPassRandomPages : public testing::TestWithParam<PageShape> {};

TEST_P(OverlapPassRandomPages, MatchesThePairwiseWalk) {
    const PageShape shape = GetParam();
    std::mt19937 random(17);
    std::uniform_int_distribution<std::int32_t> pos(0, shape.positions);
    std::uniform_int_distribution<std::int32_t> size(-1, shape.maxSize);
    for (int page = 0; page < 60; ++page) {
        TQorvObject fast;
        TQorvObject slow;
        for (int i = 0; i < shape.boxes; ++i) {
            const std::int32_t l = pos(random) * shape.step, t = pos(random) * shape.step;
            const std::int32_t w = size(random) * shape.step, h = size(random) * shape.step;
            fast.AddBox(l, t, w, h);
            slow.AddBox(l, t, w, h);
        }
        for (int pass = 0; pass < 2; ++pass) {
            fast.MoveOverlapsToLayers();
            referencePass(slow.Boxes, slow.Layers);
            ASSERT_EQ(ids(fast.Boxes), ids(slow.Boxes)) << shape.name << ' ' << page;
            ASSERT_EQ(ids(fast.Layers), ids(slow.Layers)) << shape.name << ' ' << page;
            expectApart(fast.Boxes, shape.name, page);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, OverlapPassRandomPages,
    testing::Values(PageShape{"sparse", 200, 400, 5, 4},   // few overlaps
                    PageShape{"touching", 200, 30, 10, 3}, // many shared edges
                    PageShape{"crowded", 150, 20, 1, 12},  // most boxes overlap
                    PageShape{"stacked", 400, 2, 1, 3}),   // pairs beyond the sweep's budget
    [](const testing::TestParamInfo<PageShape>& info) { return info.param.name; });

TEST(OverlapPass, CellGridWithSomeOverlapsMatches) {
    // The shape of a report page: a grid of cells, every tenth cell pushed into its neighbour.
    TQorvObject fast;
    TQorvObject slow;
    for (std::int32_t r = 0; r < 40; ++r) {
        for (std::int32_t c = 0; c < 25; ++c) {
            const std::int32_t shift = (r * 25 + c) % 10 == 0 ? 7 : 0;
            fast.AddBox(c * 20 + shift, r * 12, 20, 12);
            slow.AddBox(c * 20 + shift, r * 12, 20, 12);
        }
    }
    fast.MoveOverlapsToLayers();
    referencePass(slow.Boxes, slow.Layers);
    EXPECT_FALSE(slow.Layers.empty());
    EXPECT_EQ(ids(fast.Boxes), ids(slow.Boxes));
    EXPECT_EQ(ids(fast.Layers), ids(slow.Layers));
}

// Pages in reading order, the common case the pass answers without a sweep when nothing overlaps:
// rows of boxes whose gaps and heights sometimes make a box reach into its neighbour or into the
// next row, with boxes of no area in between.
TEST(OverlapPass, ReadingOrderPagesMatchThePairwiseWalk) {
    std::mt19937 random(5);
    std::uniform_int_distribution<std::int32_t> gap(-1, 6);    // negative: into the neighbour
    std::uniform_int_distribution<std::int32_t> height(0, 11); // above 10: into the next row
    std::uniform_int_distribution<std::int32_t> width(0, 8);
    int withMoves = 0;
    int withoutMoves = 0;
    for (int page = 0; page < 300; ++page) {
        TQorvObject fast;
        TQorvObject slow;
        for (std::int32_t r = 0; r < 8; ++r) {
            std::int32_t left = 0;
            for (int c = 0; c < 6; ++c) {
                left += page % 2 == 0 ? std::max(gap(random), 0) : gap(random);
                const std::int32_t w = width(random);
                const std::int32_t h =
                    page % 2 == 0 ? std::min(height(random), 10) : height(random);
                fast.AddBox(left, r * 10, w, h);
                slow.AddBox(left, r * 10, w, h);
                left += w;
            }
        }
        fast.MoveOverlapsToLayers();
        referencePass(slow.Boxes, slow.Layers);
        ASSERT_EQ(ids(fast.Boxes), ids(slow.Boxes)) << page;
        ASSERT_EQ(ids(fast.Layers), ids(slow.Layers)) << page;
        (fast.Layers.empty() ? withoutMoves : withMoves) += 1;
    }
    EXPECT_GT(withMoves, 50);
    EXPECT_GT(withoutMoves, 50);
}

TEST(OverlapPass, EdgesOfTheReadingOrderShortcut) {
    struct Case {
        const char* name;
        std::vector<std::array<std::int32_t, 4>> boxes; // left, top, width, height
        std::vector<std::int32_t> layers;               // ids the pass moves
    };
    const Case cases[] = {
        {"touching edges", {{0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 20, 5}}, {}},
        {"wide box over the next one in its row",
         {{0, 0, 30, 10}, {40, 0, 5, 10}, {10, 0, 5, 10}},
         {2}},
        {"tall box into the next row", {{0, 0, 10, 25}, {20, 0, 10, 10}, {5, 10, 10, 10}}, {2}},
        {"earlier run's box reaches a later run",
         {{0, 0, 5, 30}, {0, 10, 0, 0}, {2, 20, 5, 5}},
         {2}},
        {"out of order", {{0, 10, 10, 10}, {0, 0, 10, 15}}, {1}},
    };
    for (const Case& c : cases) {
        TQorvObject w;
        for (const auto& [l, t, wd, h] : c.boxes) {
            w.AddBox(l, t, wd, h);
        }
        w.MoveOverlapsToLayers();
        EXPECT_EQ(ids(w.Layers), c.layers) << c.name;
    }
}

// Pages with far more overlapping pairs than boxes, where the pass looks each box's partner up
// in its index: tall and wide strips crossing each other in shuffled order, so that a box's
// first partner may lie anywhere later in the list, among boxes of no area, boxes of negative
// size and small boxes on and between the strips.
TEST(OverlapPass, CrossingStripsMatchThePairwiseWalk) {
    std::mt19937 random(23);
    for (int page = 0; page < 20; ++page) {
        std::vector<std::array<std::int32_t, 4>> boxes; // left, top, width, height
        for (std::int32_t i = 0; i < 150; ++i) {
            boxes.push_back({i * 4, 0, 2 + page % 3, 600});
            boxes.push_back({0, i * 4, 600, 2 + page % 2});
        }
        std::uniform_int_distribution<std::int32_t> pos(0, 150);
        std::uniform_int_distribution<std::int32_t> size(-2, 3);
        for (int i = 0; i < 60; ++i) {
            boxes.push_back({pos(random) * 4, pos(random) * 4, size(random), size(random)});
        }
        std::shuffle(boxes.begin(), boxes.end(), random);
        TQorvObject fast;
        TQorvObject slow;
        std::size_t pairs = 0;
        for (const auto& [l, t, w, h] : boxes) {
            const TShp& added = fast.AddBox(l, t, w, h);
            slow.AddBox(l, t, w, h);
            for (std::size_t j = 0; j + 1 < fast.Boxes.size(); ++j) {
                pairs += rectanglesIntersect(added, *fast.Boxes[j]) ? 1 : 0;
            }
        }
        ASSERT_GT(pairs, 4 * boxes.size() + 4096) << "beyond what the sweep lists";
        fast.MoveOverlapsToLayers();
        referencePass(slow.Boxes, slow.Layers);
        ASSERT_EQ(ids(fast.Boxes), ids(slow.Boxes)) << page;
        ASSERT_EQ(ids(fast.Layers), ids(slow.Layers)) << page;
        expectApart(fast.Boxes, "strips", page);
    }
}

} // namespace
} // namespace qof::boxes
