// Drawing objects of a worksheet: pictures and rectangles with text. A worksheet keeps its
// shapes in insertion order; a ShapeId (the 0-based index) stays valid for the sheet's life,
// so an automation object can hold one. Geometry (points) is the worksheet's business, because
// a shape anchored to cells moves with them: see Worksheet::shapeGeometry.
#pragma once

#include "hosts/spreadsheet/model/Geometry.h"
#include "hosts/spreadsheet/model/Picture.h"
#include "hosts/spreadsheet/model/Style.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace qof::sheethost {

using ShapeId = std::size_t;

// How a shape follows the cells under it.
enum class Placement : std::uint8_t {
    MoveAndSize = 1, // both corners anchored to cells
    Move = 2,        // top left corner anchored to its cell; size kept
    FreeFloating = 3 // fixed position on the sheet
};

enum class ShapeKind : std::uint8_t { Picture, Rectangle };
enum class TextHorizontalAlignment : std::uint8_t { Left, Center, Right, Justify, Distributed };
enum class TextVerticalAlignment : std::uint8_t { Top, Center, Bottom, Justify, Distributed };

// Position of a shape in points from the sheet's top left corner.
using ShapeGeometry = Geometry;

class Shape {
public:
    ShapeKind kind() const { return m_kind; }
    const std::string& name() const { return m_name; } // "Picture 1", "Rectangle 2"

    // Pictures only (empty for a rectangle). Shapes of one picture file share one Picture.
    const Picture& picture() const;

    // Fill of a rectangle. The solid fill shows ForeColor when it was set, else BackColor
    // when that was set, else the default blue. Transparency 0 (opaque) .. 1 (invisible).
    bool fillVisible() const { return m_fillVisible; }
    void setFillVisible(bool visible) { m_fillVisible = visible; }
    std::uint32_t fillForeColor() const { return m_fillForeColor; }
    void setFillForeColor(std::int64_t colour);
    std::uint32_t fillBackColor() const { return m_fillBackColor; }
    void setFillBackColor(std::int64_t colour);
    std::uint32_t fillColor() const; // the colour drawn
    double fillTransparency() const { return m_fillTransparency; }
    void setFillTransparency(double transparency); // throws outside 0..1

    bool lineVisible() const { return m_lineVisible; }
    void setLineVisible(bool visible) { m_lineVisible = visible; }

    // Text of a rectangle (UTF-8; line feeds separate paragraphs), in one font.
    const std::string& text() const { return m_text; }
    void setText(std::string_view text); // throws over 32,767 characters or on bad UTF-8
    const Font& font() const { return m_font; }
    void setFontName(std::string_view name);
    void setFontSize(double points); // 1..409
    void setFontBold(bool on) { m_font.bold = on; }
    void setFontItalic(bool on) { m_font.italic = on; }
    void setFontUnderline(Underline underline) { m_font.underline = underline; }
    void setFontStrikethrough(bool on) { m_font.strikethrough = on; }
    void setFontColor(std::int64_t colour);
    TextHorizontalAlignment textHorizontalAlignment() const { return m_textHorizontal; }
    void setTextHorizontalAlignment(TextHorizontalAlignment a) { m_textHorizontal = a; }
    TextVerticalAlignment textVerticalAlignment() const { return m_textVertical; }
    void setTextVerticalAlignment(TextVerticalAlignment a) { m_textVertical = a; }

    Placement placement() const { return m_placement; }

private:
    friend class Worksheet;

    ShapeKind m_kind = ShapeKind::Rectangle;
    std::string m_name;
    std::shared_ptr<const Picture> m_picture;
    bool m_fillVisible = true;
    bool m_fillForeSet = false;
    bool m_fillBackSet = false;
    std::uint32_t m_fillForeColor = 0xC47244; // 0x00BBGGRR of the default blue
    std::uint32_t m_fillBackColor = 0xFFFFFF;
    double m_fillTransparency = 0;
    bool m_lineVisible = true;
    std::string m_text;
    Font m_font{"Calibri", 11, false, false, Underline::None, false, 0xFFFFFF};
    TextHorizontalAlignment m_textHorizontal = TextHorizontalAlignment::Left;
    TextVerticalAlignment m_textVertical = TextVerticalAlignment::Top;

    // Anchor: for Move and MoveAndSize the top left corner is cell (m_fromRow, m_fromColumn)
    // plus an offset in points; MoveAndSize anchors the bottom right corner the same way;
    // Move keeps m_width/m_height; FreeFloating keeps m_left/m_top/m_width/m_height.
    Placement m_placement = Placement::FreeFloating;
    int m_fromRow = 1, m_fromColumn = 1, m_toRow = 1, m_toColumn = 1;
    double m_fromRowOffset = 0, m_fromColumnOffset = 0, m_toRowOffset = 0, m_toColumnOffset = 0;
    double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
};

} // namespace qof::sheethost
