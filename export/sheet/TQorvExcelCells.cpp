// One box into its (merged) cells, one layer box into a floating shape, and the cell formats:
// fonts, alignment, borders and text orientation.
#include "export/boxes/Int32Wrap.h"
#include "export/sheet/HostCalls.h"
#include "export/sheet/TQorvExcel.h"
#include "platform/text/Windows1252.h"

#include <optional>
#include <string_view>

namespace qof::sheet {
namespace {

using namespace std::string_view_literals;

using boxes::TShpText;
using boxes::wrapAdd;

std::optional<std::int32_t> horizontalCode(std::int32_t HAlign) {
    switch (HAlign) {
    case 0:
        return host::AlignLeft;
    case 1:
        return host::AlignRight;
    case 2:
        return host::AlignCenter;
    case 3:
        return host::AlignJustify;
    default:
        return std::nullopt;
    }
}

std::optional<std::int32_t> verticalCode(std::int32_t VAlign) {
    switch (VAlign) {
    case 0:
        return host::AlignTop;
    case 1:
        return host::AlignCenter;
    case 2:
        return host::AlignBottom;
    default:
        return std::nullopt;
    }
}

// Each statement reaches the font object anew through `font` (a callable giving a LateBound).
// A box without a font name or size (its client set a text and no font) keeps the sheet's
// default for what is missing.
template <typename FontOf>
void writeFont(const FontOf& font, const TShpText& t, ReusedText& fontName) {
    if (!t.FontName.empty()) {
        font().put(u"Name"sv, fontName.of(t.FontName));
    }
    if (t.FontSize > 0) {
        font().put(u"Size"sv, t.FontSize);
    }
    const std::pair<std::uint8_t, std::u16string_view> styles[] = {
        {boxes::FontBold, u"Bold"sv},
        {boxes::FontItalic, u"Italic"sv},
        {boxes::FontUnderline, u"Underline"sv},
        {boxes::FontStrikeout, u"Strikethrough"sv}};
    for (const auto& [bit, member] : styles) {
        if (t.FontStyleSet & bit) {
            font().put(member, true);
        }
    }
    font().put(u"Color"sv, t.Color);
}

// Alignment of a cell range or of a shape's text frame.
void writeAlignment(LateBound& owner, const TShpText& t) {
    if (const auto code = horizontalCode(t.HAlign)) {
        owner.put(u"HorizontalAlignment"sv, *code);
    }
    if (const auto code = verticalCode(t.VAlign)) {
        owner.put(u"VerticalAlignment"sv, *code);
    }
}

bool hasText(const TShp& box) {
    return box.TextInfo && !box.TextInfo->Text.empty();
}

bool hasPicture(const TShp& box) {
    return box.ImageInfo && !box.ImageInfo->ImageFile.empty();
}

} // namespace

void TQorvExcel::WriteCell(LateBound& sheet, const TShp& box) {
    LateBound target;
    if (box.RowSpan > 1 || box.ColSpan > 1) {
        const Variant first =
            child(sheet, u"Cells"sv).get(u"Item"sv, {wrapAdd(box.Row, 1), wrapAdd(box.Col, 1)});
        const Variant last =
            child(sheet, u"Cells"sv)
                .get(u"Item"sv, {wrapAdd(box.Row, box.RowSpan), wrapAdd(box.Col, box.ColSpan)});
        target = child(sheet, u"Range"sv, {first, last});
        target.put(u"MergeCells"sv, true);
    } else {
        target = child(sheet, u"Cells"sv, {wrapAdd(box.Row, 1), wrapAdd(box.Col, 1)});
    }
    if (box.BackColor != boxes::NoBackColor) {
        child(target, u"Interior"sv).put(u"Color"sv, box.BackColor);
        child(target, u"Interior"sv).put(u"Pattern"sv, host::PatternSolid);
    }
    if (box.BorderWidth > 0 && box.BorderSides != 0) {
        SetCellBorders(target, box);
    }
    if (hasText(box)) {
        const TShpText& t = *box.TextInfo;
        writeFont([&] { return child(target, u"Font"sv); }, t, m_fontName);
        writeAlignment(target, t);
        if (t.WordWrap) {
            target.put(u"WrapText"sv, true);
        } else {
            target.put(u"WrapText"sv, false);
            if (t.Angle > 0) {
                SetCellOrientation(target, t.Angle);
            }
        }
        // Numbers are read in the code page of the user's separators; a text with characters
        // beyond it is no number.
        const std::optional<std::string> ansi = text::utf8AsWindows1252(t.Text);
        if (const auto number = ansi ? TryParseNumber(*ansi) : std::nullopt) {
            target.put(u"Value"sv, number->Value);
            target.put(u"NumberFormat"sv, m_numberFormat.of(number->Format));
        } else {
            target.put(u"Value"sv, unicodeText(t.Text));
        }
    } else if (hasPicture(box)) {
        // Embedded, not linked, at the top left corner of the box's cells.
        LateBound shapes = child(sheet, u"Shapes"sv);
        const Variant left = target.get(u"Left"sv);
        const Variant top = target.get(u"Top"sv);
        shapes.call(u"AddPicture"sv, {ansiText(box.ImageInfo->ImageFile), false, true, left, top,
                                      box.Width * PointsPerPixel, box.Height * PointsPerPixel});
    }
}

void TQorvExcel::WriteLayer(LateBound& sheet, const TShp& box) {
    const double ppp = PointsPerPixel;
    if (hasText(box)) {
        // One pixel right and down of the box, so that it does not hide the cell borders.
        LateBound shape = asObject(
            child(sheet, u"Shapes"sv)
                .call(u"AddShape"sv, {host::ShapeRectangle, (box.Left + 1.0) * ppp,
                                      (box.Top + 1.0) * ppp, box.Width * ppp, box.Height * ppp}),
            u"AddShape"sv);
        if (box.BackColor == boxes::NoBackColor) {
            child(shape, u"Fill"sv).put(u"Visible"sv, host::False);
            child(shape, u"Fill"sv).put(u"Transparency"sv, 1);
        } else {
            child(shape, u"Fill"sv).put(u"Visible"sv, host::True);
            child(shape, u"Fill"sv).put(u"BackColor"sv, box.BackColor);
            child(shape, u"Fill"sv).put(u"Transparency"sv, 0);
        }
        child(shape, u"Line"sv).put(u"Visible"sv, host::False);
        shape.put(u"Placement"sv, host::PlacementFreeFloating);
        const TShpText& t = *box.TextInfo;
        // Characters is a method of the text frame (it takes an optional start and length).
        const auto characters = [&] {
            return asObject(child(shape, u"TextFrame"sv).call(u"Characters"sv), u"Characters"sv);
        };
        characters().put(u"Text"sv, unicodeText(t.Text));
        writeFont([&] { return child(characters(), u"Font"sv); }, t, m_fontName);
        LateBound frame = child(shape, u"TextFrame"sv);
        writeAlignment(frame, t);
    } else if (hasPicture(box)) {
        child(sheet, u"Shapes"sv)
            .call(u"AddPicture"sv, {ansiText(box.ImageInfo->ImageFile), false, true, box.Left * ppp,
                                    box.Top * ppp, box.Width * ppp, box.Height * ppp});
    }
}

void TQorvExcel::SetCellBorders(LateBound& target, const TShp& box) {
    const std::pair<std::uint8_t, std::int32_t> sides[] = {{boxes::BorderTop, host::EdgeTop},
                                                           {boxes::BorderLeft, host::EdgeLeft},
                                                           {boxes::BorderRight, host::EdgeRight},
                                                           {boxes::BorderBottom, host::EdgeBottom}};
    for (const auto& [bit, edge] : sides) {
        if (box.BorderSides & bit) {
            LateBound border = child(target, u"Borders"sv, {edge});
            SetBorderLine(border, box.BorderStyle, box.BorderWidth, box.BorderColor);
        }
    }
}

void TQorvExcel::SetBorderLine(LateBound& border, std::uint8_t style, std::int16_t width,
                               std::int32_t colour) {
    if (width == 1) {
        border.put(u"Weight"sv, host::WeightThin);
    } else if (width == 2) {
        border.put(u"Weight"sv, host::WeightMedium);
    } else if (width >= 3) {
        border.put(u"Weight"sv, host::WeightThick);
    }
    switch (style) {
    case boxes::BorderSolid:
        border.put(u"LineStyle"sv, host::LineContinuous);
        break;
    case boxes::BorderDash:
        border.put(u"LineStyle"sv, host::LineDash);
        break;
    case boxes::BorderDot:
        border.put(u"LineStyle"sv, host::LineDot);
        break;
    case boxes::BorderDashDotDot:
        border.put(u"LineStyle"sv, host::LineDashDotDot);
        break;
    default:
        break;
    }
    border.put(u"Color"sv, colour);
}

void TQorvExcel::SetCellOrientation(LateBound& target, std::int32_t angle) {
    switch (angle) {
    case 90:
        target.put(u"Orientation"sv, 90);
        break;
    case 180:
        target.put(u"Orientation"sv, 0);
        break;
    case 270:
        target.put(u"Orientation"sv, -90);
        break;
    default:
        break;
    }
}

} // namespace qof::sheet
