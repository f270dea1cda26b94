// One worksheet: cells with values and formats, merges, column widths, row heights, shapes
// and its view settings. Owned by its Workbook (never copied or moved, so references to it
// stay valid until the workbook drops it).
//
// Units: rows and columns 1-based; column widths in characters of the default font
// ("ColumnWidth") or pixels, read also in points; row heights and all positions in points
// (see Units.h). Style setters take a block of cells and change that one property of every
// cell in it, creating empty formatted cells where needed. Every refused call throws
// SheetError and changes nothing. References returned by cellStyle() and shape() are valid
// until the next format change or added shape: hold the cell address or the ShapeId.
#pragma once

#include "hosts/spreadsheet/model/CellRange.h"
#include "hosts/spreadsheet/model/CellStore.h"
#include "hosts/spreadsheet/model/MergeIndex.h"
#include "hosts/spreadsheet/model/NumberFormat.h"
#include "hosts/spreadsheet/model/PageSetup.h"
#include "hosts/spreadsheet/model/Shape.h"
#include "hosts/spreadsheet/model/Style.h"
#include "hosts/spreadsheet/model/StyleTable.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qof::sheethost {

class Workbook;

// A cell's value: empty, a number or a text (UTF-8).
using CellValue = std::variant<std::monostate, double, std::string>;

inline constexpr std::size_t kMaxTextLength = 32767; // UTF-16 units

// Left, top, width and height of a block of cells, in points.
using RangeGeometry = Geometry;

class Worksheet {
public:
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    Workbook& workbook() const { return m_book; }

    // Name with the application's rules (SheetName.h), unique in the workbook.
    const std::string& name() const { return m_name; }
    void setName(std::string_view name);

    // --- values ---
    CellValue value(int row, int column) const;
    void setNumber(int row, int column, double value); // NaN and infinities refused
    void setText(int row, int column, std::string_view text);
    void clearValue(int row, int column);
    // Every cell of the block; cells a merge hides (all but its top left) stay empty.
    void setValue(const CellRange& range, const CellValue& value);

    // --- formats ---
    const CellStyle& cellStyle(int row, int column) const;
    // Gives every cell of the block this whole format (checked as the single setters check
    // their values; colours must be resolved 0..0xFFFFFF values).
    void setCellStyle(const CellRange& range, const CellStyle& style);
    void setFontName(const CellRange& range, std::string_view name); // 1..31 characters
    void setFontSize(const CellRange& range, double points);         // 1..409
    void setFontBold(const CellRange& range, bool on);
    void setFontItalic(const CellRange& range, bool on);
    void setFontUnderline(const CellRange& range, Underline underline);
    void setFontStrikethrough(const CellRange& range, bool on);
    void setFontColor(const CellRange& range, std::int64_t colour);
    // A colour given to a block without a pattern makes its pattern solid.
    void setFillColor(const CellRange& range, std::int64_t colour);
    void setFillPattern(const CellRange& range, FillPattern pattern);
    // One outer edge of the block: Left sets the left edge of its first column, Top the top of
    // its first row, and so on. A weight or colour given to an edge without a line makes it
    // continuous.
    void setBorderLineStyle(const CellRange& range, BorderEdge edge, LineStyle style);
    void setBorderWeight(const CellRange& range, BorderEdge edge, BorderWeight weight);
    void setBorderColor(const CellRange& range, BorderEdge edge, std::int64_t colour);
    void setHorizontalAlignment(const CellRange& range, HorizontalAlignment alignment);
    void setVerticalAlignment(const CellRange& range, VerticalAlignment alignment);
    void setWrapText(const CellRange& range, bool on);
    void setOrientation(const CellRange& range, int degrees); // -90..90
    // Format in the notation of the current LC_NUMERIC ("#.##0,00" under pt_BR); the cell
    // keeps the locale-free code. numberFormat reads it back in the same notation.
    void setNumberFormat(const CellRange& range, std::string_view localeNotation);
    void setNumberFormat(const CellRange& range, std::string_view localeNotation,
                         const NumberSeparators& locale);
    void setNumberFormatCode(const CellRange& range, std::string_view code);
    std::string numberFormat(int row, int column) const;
    std::string numberFormat(int row, int column, const NumberSeparators& locale) const;

    // --- merges ---
    // Merges the block into one cell showing the top left cell's value (the others lose
    // theirs). A block overlapping another merge is refused; merging a merge again or a single
    // cell changes nothing.
    void merge(const CellRange& range);
    // Removes every merge that overlaps the block.
    void unmerge(const CellRange& range);
    std::optional<CellRange> mergeArea(int row, int column) const;
    const std::vector<CellRange>& merges() const { return m_merges; }

    // --- columns and rows ---
    double columnWidth(int column) const;          // characters
    void setColumnWidth(int column, double chars); // 0..255 characters
    int columnWidthPixels(int column) const;
    void setColumnWidthPixels(int column, int pixels); // 0..1790
    double columnWidthPoints(int column) const;
    bool hasCustomWidth(int column) const;
    int customWidthCount() const { return static_cast<int>(m_columnPixels.size()); }

    double rowHeight(int row) const;           // points
    void setRowHeight(int row, double points); // 0..409.5
    bool hasCustomHeight(int row) const;
    // Moves row `row` and every row below one down with their cells, formats, heights and
    // merges (a merge straddling the row grows by one), and the shapes anchored to the moved
    // cells; free-floating shapes stay. Refused when the sheet's last row holds anything.
    void insertRow(int row);

    // --- geometry ---
    RangeGeometry geometry(const CellRange& range) const;
    // The cell under a point (points from the sheet's top left corner) and the point's offset
    // inside that cell.
    struct CellPoint {
        int row = 1;
        int column = 1;
        double rowOffset = 0;
        double columnOffset = 0;
    };
    CellPoint cellAt(double left, double top) const;
    double columnLeft(int column) const; // points
    double rowTop(int row) const;        // points

    // --- shapes ---
    // Embeds the picture of `path` (PNG, JPEG, GIF, BMP). The shape moves with the cell under
    // its top left corner and keeps its size (placement Move). A negative width or height
    // takes the picture's own size (pixels x 0.75).
    ShapeId addPicture(const std::string& path, double left, double top, double width,
                       double height);
    ShapeId addPicture(std::shared_ptr<const Picture> picture, double left, double top,
                       double width, double height);
    // A rectangle, placement MoveAndSize, default blue fill and outline, no text.
    ShapeId addRectangle(double left, double top, double width, double height);
    std::size_t shapeCount() const { return m_shapes.size(); }
    const Shape& shape(ShapeId id) const;
    Shape& shape(ShapeId id); // fill, line, text, font and text alignment setters
    ShapeGeometry shapeGeometry(ShapeId id) const;
    // Position and size in points (sizes >= 0, positions >= 0; others refused).
    void setShapeLeft(ShapeId id, double left);
    void setShapeTop(ShapeId id, double top);
    void setShapeWidth(ShapeId id, double width);
    void setShapeHeight(ShapeId id, double height);
    // Keeps the shape where it is and anchors it anew.
    void setShapePlacement(ShapeId id, Placement placement);

    // --- view and printing ---
    bool showGridLines() const { return m_showGridLines; }
    void setShowGridLines(bool on) { m_showGridLines = on; }
    const PageSetup& pageSetup() const { return m_pageSetup; }
    void setPageSetup(const PageSetup& setup); // checked by checkPageSetup

    // For readers of the whole sheet (the package writer).
    const CellStore& cells() const { return m_cells; }
    const std::vector<Shape>& shapes() const { return m_shapes; }

private:
    friend class Workbook;
    Worksheet(Workbook& book, std::string name);

    // Gives every cell of the block its format with `change` made (by `apply`).
    template <typename Apply>
    void changeStyles(const CellRange& range, const StyleChange& change, Apply apply);
    template <typename Apply>
    void changeEdge(const CellRange& range, BorderEdge edge, StyleChange change, Apply apply);
    void storeText(CellRecord& cell, std::string_view text);
    bool hiddenByMerge(int row, int column) const;
    ShapeId addShape(Shape shape, double left, double top, double width, double height);
    void placeShape(Shape& shape, const ShapeGeometry& geometry);
    // The lowest row the shape moves with when rows are inserted; 0 for a free-floating one.
    static int movingRow(const Shape& shape);
    void setShapeMeasure(ShapeId id, double Geometry::*measure, double value, const char* what);
    Shape& checkedShape(ShapeId id);
    // Sum of the heights of stored rows 1..rows (points) and of the widths of columns
    // 1..columns (pixels), as a walk from the first would add them.
    double storedRowsHeight(int rows) const;
    long long columnsWidthPixels(int columns) const;
    // A height or width changed: the sums from there on are out of date.
    void heightChanged(int row) const;
    void widthChanged(int column) const;

    Workbook& m_book;
    int m_position = 0; // in the workbook's list, kept by the workbook
    std::string m_name;
    CellStore m_cells;
    std::vector<CellRange> m_merges;
    mutable MergeIndex m_mergeIndex; // of m_merges
    int m_mergesBottom = 0;          // the last row of the lowest merge; 0: no merge
    std::vector<int> m_columnPixels; // index column-1; negative: default width
    // The sums above as far as they were asked for: [k] covers rows (columns) 1..k; stored rows
    // only, and the columns of m_columnPixels.
    mutable std::vector<double> m_rowTops{0.0};
    mutable std::vector<long long> m_columnLefts{0};
    std::vector<Shape> m_shapes;
    int m_shapesBottom = 0; // no shape moves with a row below this one
    bool m_showGridLines = true;
    PageSetup m_pageSetup;
};

} // namespace qof::sheethost
