// Merged blocks and row insertion.
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace qof::sheethost {
namespace {

TEST(Merge, OverlappingMergesAreRefused) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.merge({2, 2, 3, 4}); // B2:D3
    const CellRange refused[] = {
        {1, 1, 2, 2},   // over the top left corner
        {3, 4, 5, 5},   // over the bottom right corner
        {1, 3, 5, 3},   // across
        {1, 1, 10, 10}, // around
        {2, 3, 3, 4},   // inside
    };
    for (const CellRange& range : refused) {
        EXPECT_THROW(sheet.merge(range), SheetError) << rangeReference(range);
    }
    // The same block again, or a single cell, merges nothing new.
    EXPECT_NO_THROW(sheet.merge({2, 2, 3, 4}));
    EXPECT_NO_THROW(sheet.merge({2, 3, 2, 3}));
    try {
        sheet.merge({1, 1, 2, 2});
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_STREQ(e.what(), "the cells A1:B2 cannot be merged: they overlap the merged cells "
                               "B2:D3, and merged blocks cannot overlap");
    }
    EXPECT_EQ(sheet.merges(), (std::vector<CellRange>{{2, 2, 3, 4}}));
    sheet.merge({4, 2, 4, 4}); // touching below is no overlap
    sheet.merge({2, 5, 3, 5}); // touching right
    EXPECT_EQ(sheet.merges().size(), 3u);
    EXPECT_EQ(sheet.mergeArea(3, 3), (CellRange{2, 2, 3, 4}));
    EXPECT_FALSE(sheet.mergeArea(1, 1).has_value());
    sheet.unmerge(CellRange::cell(3, 3));
    EXPECT_EQ(sheet.merges().size(), 2u);
}

// The merge holding each cell of the sheet's top left corner, found by reading the whole list.
void expectMergeAreasAsListed(const Worksheet& sheet, const char* when) {
    for (int r = 1; r <= 80; ++r) {
        for (int c = 1; c <= 40; ++c) {
            std::optional<CellRange> listed;
            for (const CellRange& m : sheet.merges()) {
                if (m.contains(r, c)) {
                    listed = m;
                }
            }
            ASSERT_EQ(sheet.mergeArea(r, c), listed) << when << ": " << cellReference(r, c);
        }
    }
}

TEST(Merge, LookupsFollowTheListAsItGrowsLosesMergesAndMovesDown) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    // Blocks of several sizes: pairs across, pairs down, a tall and a wide one, a large one.
    for (int r = 1; r <= 60; r += 2) {
        sheet.merge({r, 1, r, 2});
        sheet.merge({r, 3, r + 1, 3});
    }
    sheet.merge({1, 4, 70, 4});
    sheet.merge({71, 1, 71, 30});
    sheet.merge({10, 10, 40, 35});
    expectMergeAreasAsListed(sheet, "merged");

    // A block over several merges is refused naming the earliest of them in the list.
    try {
        sheet.merge({5, 3, 12, 12});
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_NE(std::string(e.what()).find("overlap the merged cells C5:C6,"), std::string::npos)
            << e.what();
    }
    sheet.unmerge({5, 1, 8, 1}); // A5:B5 and A7:B7: the later merges move up the list
    expectMergeAreasAsListed(sheet, "unmerged");
    EXPECT_NO_THROW(sheet.merge({5, 1, 8, 2}));

    sheet.insertRow(20); // moves the pairs below, stretches the tall and the large block
    expectMergeAreasAsListed(sheet, "row inserted");
    EXPECT_EQ(sheet.mergeArea(22, 3), (CellRange{22, 3, 23, 3}));
    sheet.setValue({22, 3, 23, 3}, CellValue(1.0));
    EXPECT_EQ(sheet.value(22, 3), CellValue(1.0));
    EXPECT_EQ(sheet.value(23, 3), CellValue());
}

TEST(Merge, TheBlockShowsItsTopLeftValue) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setText(1, 1, "kept");
    sheet.setText(1, 2, "dropped");
    sheet.setNumber(2, 1, 5);
    sheet.merge({1, 1, 2, 2});
    EXPECT_EQ(sheet.value(1, 1), CellValue(std::string("kept")));
    EXPECT_EQ(sheet.value(1, 2), CellValue());
    EXPECT_EQ(sheet.value(2, 1), CellValue());
    sheet.setValue({1, 1, 2, 2}, CellValue(3.0));
    EXPECT_EQ(sheet.value(1, 1), CellValue(3.0));
    EXPECT_EQ(sheet.value(2, 2), CellValue());

    // The whole rest of the sheet as one block: only the cells that exist are visited.
    sheet.setText(500, 300, "far");
    sheet.merge({3, 1, kMaxRows, kMaxColumns});
    EXPECT_EQ(sheet.value(500, 300), CellValue());
    EXPECT_EQ(sheet.cells().rowCount(), 500);
}

TEST(InsertRow, ShiftsCellsFormatsHeightsAndMerges) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setText(1, 1, "above");
    sheet.setText(3, 2, "moved");
    sheet.setFontBold(CellRange::cell(3, 2), true);
    sheet.setRowHeight(1, 20);
    sheet.setRowHeight(3, 409.5);
    sheet.setRowHeight(4, 30);
    sheet.merge({1, 1, 1, 3}); // above: stays
    sheet.merge({2, 4, 4, 5}); // straddles row 3: grows
    sheet.merge({3, 2, 3, 3}); // starts at row 3: moves
    sheet.merge({5, 1, 6, 1}); // below: moves

    sheet.insertRow(3);

    EXPECT_EQ(sheet.value(1, 1), CellValue(std::string("above")));
    EXPECT_EQ(sheet.value(3, 2), CellValue());
    EXPECT_EQ(sheet.value(4, 2), CellValue(std::string("moved")));
    EXPECT_TRUE(sheet.cellStyle(4, 2).font.bold);
    EXPECT_FALSE(sheet.cellStyle(3, 2).font.bold);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(1), 20);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(3), 15);
    EXPECT_FALSE(sheet.hasCustomHeight(3));
    EXPECT_DOUBLE_EQ(sheet.rowHeight(4), 409.5);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(5), 30);
    EXPECT_EQ(sheet.merges(),
              (std::vector<CellRange>{{1, 1, 1, 3}, {2, 4, 5, 5}, {4, 2, 4, 3}, {6, 1, 7, 1}}));

    sheet.insertRow(100); // below everything: nothing moves
    EXPECT_EQ(sheet.value(4, 2), CellValue(std::string("moved")));
}

TEST(InsertRow, MergesAtAndBelowTheRowMoveAndAMergeOnTheLastRowRefusesIt) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.merge({2, 1, 3, 1});
    sheet.merge({10, 1, 12, 1});
    sheet.insertRow(13); // below every merge
    EXPECT_EQ(sheet.merges(), (std::vector<CellRange>{{2, 1, 3, 1}, {10, 1, 12, 1}}));
    sheet.unmerge(CellRange::cell(11, 1)); // the lowest merge goes
    sheet.insertRow(3);
    sheet.insertRow(4); // the merge has grown down to it
    sheet.insertRow(6);
    EXPECT_EQ(sheet.merges(), (std::vector<CellRange>{{2, 1, 5, 1}}));

    sheet.merge({kMaxRows - 1, 2, kMaxRows, 2});
    EXPECT_THROW(sheet.insertRow(1), SheetError);
    EXPECT_THROW(sheet.insertRow(kMaxRows), SheetError);
    sheet.unmerge(CellRange::cell(kMaxRows, 2));
    sheet.insertRow(1);
    EXPECT_EQ(sheet.merges(), (std::vector<CellRange>{{3, 1, 6, 1}}));
}

// Rows inserted here and there, rows added past the end and written between insertions, as
// a plain list of rows would hold them.
TEST(InsertRow, RowsStayInOrderThroughInsertionsAtScatteredPlaces) {
    struct Row {
        double marker = -1; // number in column 1; -1 none
        double height = -1;
    };
    CellStore store;
    std::vector<Row> expected;
    const auto write = [&](int row, double marker) {
        store.ensure(row, 1).number = marker;
        store.ensureRow(row).height = marker / 2;
        if (static_cast<std::size_t>(row) > expected.size()) {
            expected.resize(static_cast<std::size_t>(row));
        }
        expected[static_cast<std::size_t>(row - 1)] = {marker, marker / 2};
    };
    for (int r = 1; r <= 40; ++r) {
        write(r, r);
    }
    unsigned seed = 7;
    for (int step = 1; step <= 400; ++step) {
        seed = seed * 1103515245 + 12345;
        const int size = static_cast<int>(expected.size());
        const int place = static_cast<int>(seed >> 8) % (size + 5) + 1;
        if (step % 7 == 0) {
            write(size + 1 + step % 3, 1000 + step); // past the end, the gap anywhere
        } else if (step % 5 == 0) {
            write(std::min(place, size), 2000 + step); // a row that has moved
        } else {
            store.insertRow(place); // beyond the last row it inserts nothing
            if (place <= size) {
                expected.insert(expected.begin() + (place - 1), Row{});
            }
        }
        ASSERT_EQ(store.rowCount(), static_cast<int>(expected.size())) << "step " << step;
        for (int r = 1; r <= store.rowCount(); ++r) {
            const Row& want = expected[static_cast<std::size_t>(r - 1)];
            const CellRecord* cell = store.find(r, 1);
            ASSERT_EQ(cell ? cell->number : -1, want.marker) << "step " << step << " row " << r;
            ASSERT_EQ(store.row(r).height, want.height) << "step " << step << " row " << r;
        }
    }
    EXPECT_EQ(store.cellCount(), static_cast<std::size_t>(std::count_if(
                                     expected.begin(), expected.end(),
                                     [](const Row& row) { return row.marker >= 0; })));
}

std::shared_ptr<const Picture> onePixelPicture() {
    Picture dot;
    dot.pixelWidth = 1;
    dot.pixelHeight = 1;
    return std::make_shared<const Picture>(dot);
}

TEST(InsertRow, PicturesMoveWithTheirCellsAndFreeShapesStay) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const auto dot = onePixelPicture();
    sheet.setRowHeight(2, 409.5);
    // A picture at the top left corner of B2, taller than the row.
    const RangeGeometry b2 = sheet.geometry(CellRange::cell(2, 2));
    const ShapeId picture = sheet.addPicture(dot, b2.left, b2.top, 100, 450);
    const ShapeId above = sheet.addPicture(dot, 0, 0, 10, 10);
    const ShapeId floating = sheet.addRectangle(b2.left, b2.top + 20, 50, 50);
    sheet.setShapePlacement(floating, Placement::FreeFloating);
    const ShapeId sized = sheet.addRectangle(0, 10, 40, 500); // rows 1 to 3, moves and sizes

    sheet.insertRow(2);
    sheet.setRowHeight(2, 40.5);

    const ShapeGeometry moved = sheet.shapeGeometry(picture);
    EXPECT_DOUBLE_EQ(moved.top, 15 + 40.5);
    EXPECT_DOUBLE_EQ(moved.left, 48);
    EXPECT_DOUBLE_EQ(moved.width, 100); // keeps its size
    EXPECT_DOUBLE_EQ(moved.height, 450);
    EXPECT_DOUBLE_EQ(sheet.shapeGeometry(above).top, 0);
    EXPECT_DOUBLE_EQ(sheet.shapeGeometry(floating).top, 15 + 20);
    EXPECT_DOUBLE_EQ(sheet.shapeGeometry(sized).top, 10);
    EXPECT_DOUBLE_EQ(sheet.shapeGeometry(sized).height, 500 + 40.5); // takes in the new row
}

TEST(InsertRow, ShapesFollowTheirRowsWhereverTheyWereMoved) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const auto dot = onePixelPicture();
    const ShapeId picture = sheet.addPicture(dot, 0, 4 * 15 + 1, 10, 10); // in row 5
    sheet.insertRow(6);                                                   // below it
    EXPECT_DOUBLE_EQ(sheet.shapeGeometry(picture).top, 4 * 15 + 1);
    sheet.insertRow(5);
    sheet.insertRow(6); // where it has just gone
    EXPECT_DOUBLE_EQ(sheet.shapeGeometry(picture).top, 6 * 15 + 1);
    sheet.setShapeTop(picture, 40 * 15 + 2); // row 41
    sheet.insertRow(30);
    EXPECT_DOUBLE_EQ(sheet.shapeGeometry(picture).top, 41 * 15 + 2);
}

TEST(InsertRow, RefusedWhenTheLastRowWouldBePushedOffTheSheet) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setText(kMaxRows - 1, 1, "second last");
    sheet.insertRow(1);
    EXPECT_EQ(sheet.value(kMaxRows, 1), CellValue(std::string("second last")));
    EXPECT_EQ(sheet.cells().rowCount(), kMaxRows);
    try {
        sheet.insertRow(1);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_STREQ(e.what(), "a row cannot be inserted: the last row of the sheet is in use "
                               "and would be pushed off the sheet");
    }
    EXPECT_EQ(sheet.value(kMaxRows, 1), CellValue(std::string("second last")));
}

} // namespace
} // namespace qof::sheethost
