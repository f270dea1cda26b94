// One box into its (merged) cells, one layer box into a floating shape, and the cell formats:
// fonts, alignment, borders and text orientation.
#include "export/boxes/Int32Wrap.h"
#include "export/sheet/HostCalls.h"
#include "export/sheet/TQorvExcel.h"
#include "platform/text/Windows1252.h"

#include <optional>

namespace qof::sheet {
namespace {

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
        font().put(u"Name", fontName.of(t.FontName));
    }
    if (t.FontSize > 0) {
        font().put(u"Size", t.FontSize);
    }
    const std::pair<std::uint8_t, std::u16string_view> styles[] = {
        {boxes::FontBold, u"Bold"},
        {boxes::FontItalic, u"Italic"},
        {boxes::FontUnderline, u"Underline"},
        {boxes::FontStrikeout, u"Strikethrough"}};
    for (const auto& [bit, member] : styles) {
        if (t.FontStyleSet & bit) {
            font().put(member, true);
        }
    }
    font().put(u"Color", t.Color);
}

// Alignment of a cell range or of a shape's text frame.
void writeAlignment(LateBound& owner, const TShpText& t) {
    if (const auto code = horizontalCode(t.HAlign)) {
        owner.put(u"HorizontalAlignment", *code);
    }
    if (const auto code = verticalCode(t.VAlign)) {
        owner.put(u"VerticalAlignment", *code);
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
            child(sheet, u"Cells").get(u"Item", {wrapAdd(box.Row, 1), wrapAdd(box.Col, 1)});
        const Variant last =
            child(sheet, u"Cells")
                .get(u"Item", {wrapAdd(box.Row, box.RowSpan), wrapAdd(box.Col, box.ColSpan)});
        target = child(sheet, u"Range", {first, last});
        target.put(u"MergeCells", true);
    } else {
        target = child(sheet, u"Cells", {wrapAdd(box.Row, 1), wrapAdd(box.Col, 1)});
    }
    if (box.BackColor != boxes::NoBackColor) {
        child(target, u"Interior").put(u"Color", box.BackColor);
        child(target, u"Interior").put(u"Pattern", host::PatternSolid);
    }
    if (box.BorderWidth > 0 && box.BorderSides != 0) {
        SetCellBorders(target, box);
    }
    if (hasText(box)) {
        const TShpText& t = *box.TextInfo;
        writeFont([&] { return child(target, u"Font"); }, t, m_fontName);
        writeAlignment(target, t);
        if (t.WordWrap) {
            target.put(u"WrapText", true);
        } else {
            target.put(u"WrapText", false);
            if (t.Angle > 0) {
                SetCellOrientation(target, t.Angle);
            }
        }
        // Numbers are read in the code page of the user's separators; a text with characters
        // beyond it is no number.
        const std::optional<std::string> ansi = text::utf8AsWindows1252(t.Text);
        if (const auto number = ansi ? TryParseNumber(*ansi) : std::nullopt) {
            target.put(u"Value", number->Value);
            target.put(u"NumberFormat", m_numberFormat.of(number->Format));
        } else {
            target.put(u"Value", unicodeText(t.Text));
        }
    } else if (hasPicture(box)) {
        // Embedded, not linked, at the top left corner of the box's cells.
        LateBound shapes = child(sheet, u"Shapes");
        const Variant left = target.get(u"Left");
        const Variant top = target.get(u"Top");
        shapes.call(u"AddPicture", {ansiText(box.ImageInfo->ImageFile), false, true, left, top,
                                    box.Width * PointsPerPixel, box.Height * PointsPerPixel});
    }
}

void TQorvExcel::WriteLayer(LateBound& sheet, const TShp& box) {
    const double ppp = PointsPerPixel;
    if (hasText(box)) {
        // One pixel right and down of the box, so that it does not hide the cell borders.
        LateBound shape = asObject(
            child(sheet, u"Shapes")
                .call(u"AddShape", {host::ShapeRectangle, (box.Left + 1.0) * ppp,
                                    (box.Top + 1.0) * ppp, box.Width * ppp, box.Height * ppp}),
            u"AddShape");
        if (box.BackColor == boxes::NoBackColor) {
            child(shape, u"Fill").put(u"Visible", host::False);
            child(shape, u"Fill").put(u"Transparency", 1);
        } else {
            child(shape, u"Fill").put(u"Visible", host::True);
            child(shape, u"Fill").put(u"BackColor", box.BackColor);
            child(shape, u"Fill").put(u"Transparency", 0);
        }
        child(shape, u"Line").put(u"Visible", host::False);
        shape.put(u"Placement", host::PlacementFreeFloating);
        const TShpText& t = *box.TextInfo;
        // Characters is a method of the text frame (it takes an optional start and length).
        const auto characters = [&] {
            return asObject(child(shape, u"TextFrame").call(u"Characters"), u"Characters");
        };
        characters().put(u"Text", unicodeText(t.Text));
        writeFont([&] { return child(characters(), u"Font"); }, t, m_fontName);
        LateBound frame = child(shape, u"TextFrame");
        writeAlignment(frame, t);
    } else if (hasPicture(box)) {
        child(sheet, u"Shapes")
            .call(u"AddPicture", {ansiText(box.ImageInfo->ImageFile), false, true, box.Left * ppp,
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
            LateBound border = child(target, u"Borders", {edge});
            SetBorderLine(border, box.BorderStyle, box.BorderWidth, box.BorderColor);
        }
    }
}

void TQorvExcel::SetBorderLine(LateBound& border, std::uint8_t style, std::int16_t width,
                               std::int32_t colour) {
    if (width == 1) {
        border.put(u"Weight", host::WeightThin);
    } else if (width == 2) {
        border.put(u"Weight", host::WeightMedium);
    } else if (width >= 3) {
        border.put(u"Weight", host::WeightThick);
    }
    switch (style) {
    case boxes::BorderSolid:
        border.put(u"LineStyle", host::LineContinuous);
        break;
    case boxes::BorderDash:
        border.put(u"LineStyle", host::LineDash);
        break;
    case boxes::BorderDot:
        border.put(u"LineStyle", host::LineDot);
        break;
    case boxes::BorderDashDotDot:
        border.put(u"LineStyle", host::LineDashDotDot);
        break;
    default:
        break;
    }
    border.put(u"Color", colour);
}

void TQorvExcel::SetCellOrientation(LateBound& target, std::int32_t angle) {
    switch (angle) {
    case 90:
        target.put(u"Orientation", 90);
        break;
    case 180:
        target.put(u"Orientation", 0);
        break;
    case 270:
        target.put(u"Orientation", -90);
        break;
    default:
        break;
    }
}

} // namespace qof::sheet
