// Cell values, formats over blocks, colours and the application's constant codes.
#include "hosts/spreadsheet/model/Codes.h"
#include "hosts/spreadsheet/model/Colors.h"
#include "hosts/spreadsheet/model/SheetError.h"
#include "hosts/spreadsheet/model/Workbook.h"
#include "platform/colors/SystemColors.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace qof::sheethost {
namespace {

std::string refusal(const std::function<void()>& call) {
    try {
        call();
    } catch (const SheetError& e) {
        return e.what();
    }
    return "(accepted)";
}

TEST(CellValues, NumbersTextsAndEmpty) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setNumber(1, 1, 12.5);
    sheet.setText(1, 2, "Total");
    sheet.setText(1, 3, std::string(32767, 'x'));
    EXPECT_EQ(sheet.value(1, 1), CellValue(12.5));
    EXPECT_EQ(sheet.value(1, 2), CellValue(std::string("Total")));
    EXPECT_EQ(std::get<std::string>(sheet.value(1, 3)).size(), 32767u);
    EXPECT_EQ(sheet.value(5, 5), CellValue());
    sheet.setValue(CellRange::cell(1, 1), CellValue());
    EXPECT_EQ(sheet.value(1, 1), CellValue());
    sheet.setValue({2, 1, 3, 2}, CellValue(7.0));
    EXPECT_EQ(sheet.value(3, 2), CellValue(7.0));

    // Texts share one copy, also after the pool has grown many times over; the empty text is
    // one of them.
    sheet.setText(9, 9, "Total");
    EXPECT_EQ(book.strings().size(), 2u);
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 1000; ++i) {
            sheet.setText(10 + i, 1, "t" + std::to_string(i));
        }
    }
    sheet.setText(9, 8, "");
    sheet.setText(9, 7, "");
    EXPECT_EQ(book.strings().size(), 1003u);
    EXPECT_EQ(sheet.value(10 + 777, 1), CellValue(std::string("t777")));
    EXPECT_EQ(sheet.value(9, 9), CellValue(std::string("Total")));
}

TEST(CellValues, RefusedValuesChangeNothing) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    sheet.setText(1, 1, "kept");
    EXPECT_EQ(refusal([&] { sheet.setText(1, 1, std::string(32768, 'x')); }),
              "a text of 32768 characters is refused: a cell holds at most 32767");
    // Characters outside the basic plane count twice, as the application counts them.
    std::string wide;
    for (int i = 0; i < 16384; ++i) {
        wide += "\xF0\x9F\x98\x80";
    }
    EXPECT_THROW(sheet.setText(1, 1, wide), SheetError);
    EXPECT_THROW(sheet.setText(1, 1, "\xC3("), SheetError);
    EXPECT_THROW(sheet.setNumber(1, 1, std::numeric_limits<double>::infinity()), SheetError);
    EXPECT_THROW(sheet.setValue({1, 1, 2, 2}, CellValue(std::nan(""))), SheetError);
    EXPECT_EQ(sheet.value(1, 1), CellValue(std::string("kept")));
    EXPECT_EQ(refusal([&] { sheet.setNumber(0, 1, 1); }),
              "row 0 is outside the sheet, whose rows are 1 to 1048576");
    EXPECT_THROW(sheet.setNumber(1, 16385, 1), SheetError);
    EXPECT_THROW(sheet.setValue({3, 3, 2, 2}, CellValue(1.0)), SheetError);
}

TEST(CellFormats, SettersChangeOnePropertyOfEveryCellInTheBlock) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const CellRange block{2, 2, 3, 4};
    sheet.setFontBold(block, true);
    sheet.setFontName({3, 4, 3, 4}, "Arial");
    sheet.setFillColor(block, 0x00FF00);
    sheet.setHorizontalAlignment(block, HorizontalAlignment::Center);
    sheet.setWrapText(CellRange::cell(2, 2), true);

    const CellStyle& corner = sheet.cellStyle(3, 4);
    EXPECT_TRUE(corner.font.bold);
    EXPECT_EQ(corner.font.name, "Arial");
    EXPECT_EQ(corner.fill.pattern, FillPattern::Solid); // a colour alone makes the fill solid
    EXPECT_EQ(corner.fill.color, 0x00FF00u);
    EXPECT_EQ(corner.alignment.horizontal, HorizontalAlignment::Center);
    EXPECT_FALSE(corner.alignment.wrapText);
    EXPECT_TRUE(sheet.cellStyle(2, 2).alignment.wrapText);
    EXPECT_EQ(sheet.cellStyle(2, 3).font.name, "Calibri");
    EXPECT_FALSE(sheet.cellStyle(1, 1).font.bold);
    EXPECT_FALSE(sheet.cellStyle(4, 4).font.bold);
    // Cells with equal formats share one entry of the style table.
    EXPECT_EQ(&sheet.cellStyle(2, 3), &sheet.cellStyle(3, 2));
    EXPECT_NE(&sheet.cellStyle(2, 3), &sheet.cellStyle(3, 4));
    sheet.setFillPattern(block, FillPattern::None);
    EXPECT_EQ(sheet.cellStyle(2, 3).fill.pattern, FillPattern::None);
}

TEST(CellFormats, ASetterOverInterleavedFormatsKeepsEachCellsOwnFormat) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    // A checkerboard of bold and italic cells, so that the formats alternate along the block.
    const CellRange block{1, 1, 3, 4};
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            (r + c) % 2 == 0 ? sheet.setFontBold(CellRange::cell(r, c), true)
                             : sheet.setFontItalic(CellRange::cell(r, c), true);
        }
    }
    const std::size_t before = book.styles().size();
    sheet.setFillColor(block, 0x0000FF);
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 4; ++c) {
            const CellStyle& s = sheet.cellStyle(r, c);
            EXPECT_EQ(s.font.bold, (r + c) % 2 == 0) << r << ',' << c;
            EXPECT_EQ(s.font.italic, (r + c) % 2 == 1) << r << ',' << c;
            EXPECT_EQ(s.fill.color, 0x0000FFu) << r << ',' << c;
        }
    }
    EXPECT_EQ(book.styles().size(), before + 2); // one new format for each old one
    EXPECT_EQ(&sheet.cellStyle(1, 1), &sheet.cellStyle(3, 3));
    EXPECT_EQ(&sheet.cellStyle(1, 2), &sheet.cellStyle(2, 3));
}
TEST(CellFormats, ManyChangesThatDifferInOnePartEachGiveTheirOwnFormat) {
    // Far more distinct changes than the setters remember, so that remembered changes meet
    // changes that differ from them only in the text, the edge, the value or the old format.
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    std::map<std::pair<int, int>, CellStyle> expected;
    for (int r = 1; r <= 100; ++r) {
        for (int c = 1; c <= 100; ++c) {
            const CellRange cell = CellRange::cell(r, c);
            const int n = (r - 1) * 100 + c;
            CellStyle& e = expected[{r, c}];
            // Names on the default format; runs of four cells of one name.
            const std::string name = "F" + std::to_string(n / 4);
            sheet.setFontName(cell, name);
            e.font.name = name;
            // Along a run, one colour on each of its four edges.
            const auto edge = static_cast<BorderEdge>(7 + n % 4);
            const auto line = static_cast<std::uint32_t>(n / 4);
            sheet.setBorderColor(cell, edge, line);
            e.borders[borderIndex(edge)] = {LineStyle::Continuous, BorderWeight::Thin, line};
            const auto fill = static_cast<std::uint32_t>(n);
            sheet.setFillColor(cell, fill);
            e.fill = {FillPattern::Solid, fill};
            // One change on formats that all differ.
            sheet.setFontSize(cell, 10);
            e.font.size = 10;
        }
    }
    // Colours on the default format, each its own.
    for (int r = 101; r <= 150; ++r) {
        for (int c = 1; c <= 100; ++c) {
            const auto colour = static_cast<std::uint32_t>(r * 100 + c);
            sheet.setFontColor(CellRange::cell(r, c), colour);
            expected[{r, c}].font.color = colour;
        }
    }
    for (const auto& [at, style] : expected) {
        ASSERT_EQ(sheet.cellStyle(at.first, at.second), style) << at.first << ',' << at.second;
    }
}

TEST(CellFormats, BordersGoOnTheOuterEdgeOfTheBlock) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const CellRange block{2, 2, 4, 4};
    sheet.setBorderWeight(block, BorderEdge::Top, BorderWeight::Medium);
    sheet.setBorderLineStyle(block, BorderEdge::Left, LineStyle::Dash);
    sheet.setBorderColor(block, BorderEdge::Right, 0x0000FF);
    sheet.setBorderLineStyle(block, BorderEdge::Bottom, LineStyle::Dot);

    const auto edge = [&](int r, int c, BorderEdge e) {
        return sheet.cellStyle(r, c).borders[borderIndex(e)];
    };
    EXPECT_EQ(edge(2, 3, BorderEdge::Top).style, LineStyle::Continuous); // weight implies a line
    EXPECT_EQ(edge(2, 3, BorderEdge::Top).weight, BorderWeight::Medium);
    EXPECT_EQ(edge(3, 3, BorderEdge::Top).style, LineStyle::None);
    EXPECT_EQ(edge(4, 2, BorderEdge::Left).style, LineStyle::Dash);
    EXPECT_EQ(edge(4, 3, BorderEdge::Left).style, LineStyle::None);
    EXPECT_EQ(edge(3, 4, BorderEdge::Right).color, 0x0000FFu);
    EXPECT_EQ(edge(3, 4, BorderEdge::Right).style, LineStyle::Continuous);
    EXPECT_EQ(edge(4, 4, BorderEdge::Bottom).style, LineStyle::Dot);
    EXPECT_EQ(edge(3, 4, BorderEdge::Bottom).style, LineStyle::None);
}

TEST(CellFormats, WholeFormatsAreCheckedLikeSingleProperties) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    CellStyle style;
    style.font.bold = true;
    style.numberFormat = "0.0";
    sheet.setCellStyle({1, 1, 2, 2}, style);
    EXPECT_EQ(sheet.cellStyle(2, 2), style);
    EXPECT_EQ(&sheet.cellStyle(1, 1), &sheet.cellStyle(2, 2));

    CellStyle bad[5] = {style, style, style, style, style};
    bad[0].font.size = 0;
    bad[1].font.color = 0x1000000;
    bad[2].alignment.orientation = -91;
    bad[3].numberFormat = "[Red";
    bad[4].borders[0].style = static_cast<LineStyle>(40);
    for (const CellStyle& b : bad) {
        EXPECT_THROW(sheet.setCellStyle(CellRange::cell(1, 1), b), SheetError);
    }
    EXPECT_EQ(sheet.cellStyle(1, 1), style);
}

TEST(CellFormats, RefusedValuesChangeNothing) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const CellRange a1 = CellRange::cell(1, 1);
    EXPECT_THROW(sheet.setFontName(a1, ""), SheetError);
    EXPECT_THROW(sheet.setFontName(a1, std::string(32, 'F')), SheetError);
    EXPECT_EQ(refusal([&] { sheet.setFontSize(a1, 0.5); }),
              "the font size 0.5 is refused: a font is 1 to 409 points");
    EXPECT_THROW(sheet.setFontSize(a1, 410), SheetError);
    EXPECT_EQ(refusal([&] { sheet.setOrientation(a1, 91); }),
              "the text orientation 91 is refused: it takes -90 to 90 degrees");
    EXPECT_THROW(sheet.setNumberFormatCode(a1, "0\"x"), SheetError);
    EXPECT_EQ(sheet.cellStyle(1, 1), CellStyle{});
}

TEST(Colors, SystemColoursResolveAndOthersOutsideTheRangeAreRefused) {
    Workbook book;
    Worksheet& sheet = book.sheet(0);
    const CellRange a1 = CellRange::cell(1, 1);
    const std::int64_t windowText = static_cast<std::int32_t>(0x80000008);
    const std::int64_t buttonFace = static_cast<std::int32_t>(0x8000000F);
    sheet.setFontColor(a1, windowText);
    EXPECT_EQ(sheet.cellStyle(1, 1).font.color,
              static_cast<std::uint32_t>(qof::colors::systemColor(8)));
    sheet.setFillColor(a1, buttonFace);
    EXPECT_EQ(sheet.cellStyle(1, 1).fill.color, 0xF0F0F0u);
    sheet.setFontColor(a1, 0xFFFFFF);
    EXPECT_EQ(sheet.cellStyle(1, 1).font.color, 0xFFFFFFu);

    EXPECT_EQ(refusal([&] { sheet.setFontColor(a1, 0x1000000); }),
              "the font colour 16777216 is refused: a colour is 0 to 16777215 (0x00BBGGRR) or a "
              "negative system colour");
    EXPECT_THROW(sheet.setBorderColor(a1, BorderEdge::Top, 0x7FFFFFFF), SheetError);
    EXPECT_THROW(checkedColor(-0x80000001LL), SheetError);
    EXPECT_EQ(sheet.cellStyle(1, 1).font.color, 0xFFFFFFu);
    EXPECT_EQ(rgbHex(0x563412), "123456");
}

TEST(Codes, ApplicationConstantsBothWays) {
    const std::pair<int, HorizontalAlignment> horizontal[] = {
        {-4131, HorizontalAlignment::Left},   {-4152, HorizontalAlignment::Right},
        {-4108, HorizontalAlignment::Center}, {-4130, HorizontalAlignment::Justify},
        {1, HorizontalAlignment::General},
    };
    for (const auto& [code, value] : horizontal) {
        EXPECT_EQ(codes::horizontalAlignment(code), value) << code;
        EXPECT_EQ(codes::horizontalAlignmentCode(value), code);
    }
    const std::pair<int, VerticalAlignment> vertical[] = {
        {-4160, VerticalAlignment::Top},
        {-4108, VerticalAlignment::Center},
        {-4107, VerticalAlignment::Bottom},
    };
    for (const auto& [code, value] : vertical) {
        EXPECT_EQ(codes::verticalAlignment(code), value) << code;
        EXPECT_EQ(codes::verticalAlignmentCode(value), code);
    }
    EXPECT_EQ(codes::borderWeight(-4138), BorderWeight::Medium);
    EXPECT_EQ(codes::borderWeight(4), BorderWeight::Thick);
    EXPECT_EQ(codes::lineStyle(-4118), LineStyle::Dot);
    EXPECT_EQ(codes::lineStyle(4), LineStyle::DashDot);
    EXPECT_EQ(codes::underline(-1), Underline::Single);
    EXPECT_EQ(codes::underline(0), Underline::None);
    EXPECT_EQ(codes::underlineCode(Underline::Single), 2);
    EXPECT_EQ(codes::fillPattern(1), FillPattern::Solid);
    EXPECT_EQ(codes::orientation(-4171), 90);
    EXPECT_EQ(codes::placement(2), Placement::Move);
    EXPECT_EQ(codes::textVerticalAlignment(-4108), TextVerticalAlignment::Center);

    EXPECT_EQ(refusal([] { codes::horizontalAlignment(3); }),
              "the horizontal alignment code 3 is refused: it takes -4131 left, -4108 center, "
              "-4152 right, -4130 justify, 1 general, 5 fill, 7 center across selection or -4117 "
              "distributed");
    EXPECT_THROW(codes::verticalAlignment(0), SheetError);
    EXPECT_THROW(codes::borderWeight(3), SheetError);
    EXPECT_THROW(codes::lineStyle(2), SheetError);
    EXPECT_THROW(codes::placement(0), SheetError);
    EXPECT_THROW(codes::orientation(180), SheetError);
    EXPECT_EQ(refusal([] { codes::checkShapeType(5); }),
              "the shape type 5 is refused: only 1, a rectangle, can be added");
}

} // namespace
} // namespace qof::sheethost
