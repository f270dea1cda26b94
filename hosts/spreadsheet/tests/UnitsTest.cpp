// Column widths in characters, pixels and points; row heights.
#include "hosts/spreadsheet/model/Units.h"

#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace qof::sheethost {
namespace {

struct WidthCase {
    double chars;
    int pixels;
    double points;
};

TEST(ColumnWidth, CharactersGivePixelsAndPoints) {
    const WidthCase cases[] = {
        {0, 0, 0},      {0.5, 6, 4.5},   {0.99, 12, 9},    {1, 12, 9},          {2, 19, 14.25},
        {8.43, 64, 48}, {10, 75, 56.25}, {1.5, 15, 11.25}, {255, 1790, 1342.5},
    };
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    for (const WidthCase& c : cases) {
        sheet.setColumnWidth(3, c.chars);
        EXPECT_EQ(sheet.columnWidthPixels(3), c.pixels) << c.chars;
        EXPECT_DOUBLE_EQ(sheet.columnWidthPoints(3), c.points) << c.chars;
    }
}

TEST(ColumnWidth, DefaultColumnIsSixtyFourPixels) {
    Workbook book;
    EXPECT_EQ(book.sheet(0).columnWidthPixels(1), 64);
    EXPECT_DOUBLE_EQ(book.sheet(0).columnWidthPoints(1), 48);
    EXPECT_FALSE(book.sheet(0).hasCustomWidth(1));
}

// What a writer computes from a width in pixels must give back exactly those pixels, and
// ColumnWidth reads back what gives the same pixels again.
TEST(ColumnWidth, PixelWidthsRoundTrip) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    for (int w = 1; w <= 2000; ++w) {
        const double chars = w >= 12 ? (w - 5) / 7.0 : w / 12.0;
        if (chars > 255) {
            EXPECT_THROW(sheet.setColumnWidth(2, chars), SheetError) << w;
            continue;
        }
        sheet.setColumnWidth(2, chars);
        ASSERT_EQ(sheet.columnWidthPixels(2), w) << w;
        EXPECT_DOUBLE_EQ(sheet.columnWidthPoints(2), w * 0.75) << w;
        sheet.setColumnWidth(2, sheet.columnWidth(2));
        ASSERT_EQ(sheet.columnWidthPixels(2), w) << w;
    }
}

// Readers turn the stored width back into pixels as trunc((256 w + trunc(128 / 7)) / 256 * 7).
TEST(ColumnWidth, StoredWidthReadsBackAsThePixels) {
    for (int px = 0; px <= 1790; ++px) {
        const double stored = storedColumnWidth(px);
        const int readBack = static_cast<int>((256 * stored + 18) / 256 * 7);
        ASSERT_EQ(readBack, px) << px;
    }
    EXPECT_DOUBLE_EQ(storedColumnWidth(64), 9.140625);
}

TEST(ColumnWidth, OutOfRangeWidthsAreRefused) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setColumnWidth(1, 5);
    for (const double bad : {-0.01, 255.01, 1e9, std::nan("")}) {
        EXPECT_THROW(sheet.setColumnWidth(1, bad), SheetError) << bad;
    }
    EXPECT_THROW(sheet.setColumnWidthPixels(1, 1791), SheetError);
    EXPECT_THROW(sheet.setColumnWidth(0, 5), SheetError);
    EXPECT_THROW(sheet.setColumnWidth(16385, 5), SheetError);
    EXPECT_EQ(sheet.columnWidthPixels(1), 40);
    try {
        sheet.setColumnWidth(1, 300);
        FAIL();
    } catch (const SheetError& e) {
        EXPECT_STREQ(e.what(),
                     "the column width 300 is refused: a column is 0 to 255 characters wide");
    }
}

TEST(RowHeight, PointsFromZeroTo409AndAHalf) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    EXPECT_DOUBLE_EQ(sheet.rowHeight(7), 15);
    for (const double ok : {0.0, 0.75, 40.5, 409.5}) {
        sheet.setRowHeight(7, ok);
        EXPECT_DOUBLE_EQ(sheet.rowHeight(7), ok);
    }
    EXPECT_TRUE(sheet.hasCustomHeight(7));
    for (const double bad : {-0.5, 409.51, 546.0, std::nan("")}) {
        EXPECT_THROW(sheet.setRowHeight(7, bad), SheetError) << bad;
    }
    EXPECT_DOUBLE_EQ(sheet.rowHeight(7), 409.5);
}

TEST(Geometry, RangePositionsFollowTheWidthsAndHeightsInForce) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setColumnWidth(1, 1); // 9 pt
    sheet.setColumnWidth(2, 2); // 14.25 pt
    sheet.setRowHeight(2, 30);
    const RangeGeometry b2c3 = sheet.geometry({2, 2, 3, 3});
    EXPECT_DOUBLE_EQ(b2c3.left, 9);
    EXPECT_DOUBLE_EQ(b2c3.top, 15);
    EXPECT_DOUBLE_EQ(b2c3.width, 14.25 + 48);
    EXPECT_DOUBLE_EQ(b2c3.height, 30 + 15);
    const RangeGeometry far = sheet.geometry(CellRange::cell(1000, 100));
    EXPECT_DOUBLE_EQ(far.left, 9 + 14.25 + 97 * 48);
    EXPECT_DOUBLE_EQ(far.top, 15 + 30 + 997 * 15);
    const RangeGeometry last = sheet.geometry(CellRange::cell(kMaxRows, kMaxColumns));
    EXPECT_DOUBLE_EQ(last.width, 48);
    EXPECT_DOUBLE_EQ(last.height, 15);

    const auto point = sheet.cellAt(9 + 14.25 + 10, 15 + 31);
    EXPECT_EQ(point.column, 3);
    EXPECT_EQ(point.row, 3);
    EXPECT_DOUBLE_EQ(point.columnOffset, 10);
    EXPECT_DOUBLE_EQ(point.rowOffset, 1);
    EXPECT_EQ(sheet.cellAt(0, 15 + 30 + 997 * 15 + 2).row, 1000);
}

// Edges summed from the first row and column, as the sheet lays them out.
struct Edges {
    std::vector<double> rowTops{0};     // [k]: top of row k + 1, points
    std::vector<double> columnLefts{0}; // [k]: left of column k + 1, points
};

Edges edgesOf(const Worksheet& sheet, int rows, int columns) {
    Edges e;
    for (int r = 1; r <= rows; ++r) {
        e.rowTops.push_back(e.rowTops.back() + sheet.rowHeight(r));
    }
    for (int c = 1; c <= columns; ++c) {
        e.columnLefts.push_back(e.columnLefts.back() + sheet.columnWidthPoints(c));
    }
    return e;
}

// Every row top and column left, and the cell under points on and between the edges, against
// the edges added up one by one.
void expectPositionsAsSummed(const Worksheet& sheet, const char* when) {
    const Edges e = edgesOf(sheet, 40, 20);
    for (int r = 1; r <= 40; ++r) {
        ASSERT_EQ(sheet.rowTop(r), e.rowTops[static_cast<std::size_t>(r - 1)]) << when << " " << r;
        for (const double into : {0.0, 0.05}) {
            const double y = e.rowTops[static_cast<std::size_t>(r - 1)] + into;
            const auto point = sheet.cellAt(0, y);
            int expected = r;
            while (expected < 40 && y >= e.rowTops[static_cast<std::size_t>(expected)]) {
                ++expected; // rows of no height lie under the same point
            }
            ASSERT_EQ(point.row, expected) << when << " at " << y;
            ASSERT_EQ(point.rowOffset, y - e.rowTops[static_cast<std::size_t>(expected - 1)]);
        }
    }
    for (int c = 1; c <= 20; ++c) {
        ASSERT_EQ(sheet.columnLeft(c), e.columnLefts[static_cast<std::size_t>(c - 1)]) << when;
        const double x = e.columnLefts[static_cast<std::size_t>(c - 1)] + 0.25;
        const auto point = sheet.cellAt(x, 0);
        int expected = c;
        while (expected < 20 && x >= e.columnLefts[static_cast<std::size_t>(expected)]) {
            ++expected;
        }
        ASSERT_EQ(point.column, expected) << when << " at " << x;
        ASSERT_EQ(point.columnOffset, x - e.columnLefts[static_cast<std::size_t>(expected - 1)]);
    }
}

TEST(Geometry, PositionsFollowEveryChangeOfHeightsWidthsAndRows) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const double heights[] = {10.1, 0, 409.5, 0.3, 33.3, 7.7};
    for (int r = 1; r <= 30; r += 2) {
        sheet.setRowHeight(r, heights[(r / 2) % 6]);
    }
    for (int c = 1; c <= 12; c += 3) {
        sheet.setColumnWidthPixels(c, c * 7 % 40);
    }
    expectPositionsAsSummed(sheet, "set");
    sheet.setRowHeight(3, 0.1);
    sheet.setColumnWidthPixels(4, 1790);
    expectPositionsAsSummed(sheet, "changed");
    sheet.insertRow(2);
    sheet.setRowHeight(2, 15.15);
    sheet.setText(35, 1, "rows stored further down");
    expectPositionsAsSummed(sheet, "inserted");
    sheet.setColumnWidthPixels(18, 3); // widths stored further right
    expectPositionsAsSummed(sheet, "widened");
}

} // namespace
} // namespace qof::sheethost
