#include "qofview/reportfile/PageRecords.h"

#include "reportformat/FieldBytes.h"

namespace qof::reportfile {

namespace {

namespace rf = reportformat;

bool visibleIn(std::int16_t version, const unsigned char* at, const rf::Field& visible) {
    return !rf::isRead(visible, version) || rf::readFlag(at, visible);
}

} // namespace

TextRecord parseTextRecord(const unsigned char* at, std::int16_t version) {
    namespace f = rf::text;
    TextRecord r;
    r.Left = rf::readLong(at, f::Left);
    r.Top = rf::readLong(at, f::Top);
    r.Width = rf::readLong(at, f::Width);
    r.Height = rf::readLong(at, f::Height);
    r.ForeColor = rf::readLong(at, f::ForeColor);
    r.FontIndex = rf::readInteger(at, f::FontIndex);
    r.FontSize = rf::readInteger(at, f::FontSize);
    r.Bold = rf::readFlag(at, f::Bold);
    r.Italic = rf::readFlag(at, f::Italic);
    r.Strikethrough = rf::readFlag(at, f::Strikethrough);
    r.Underline = rf::readFlag(at, f::Underline);
    r.Alignment = rf::readByte(at, f::Alignment);
    r.WordWrap = rf::readInteger(at, f::WordWrap);
    r.AutoSize = rf::readFlag(at, f::AutoSize);
    r.TextLength = rf::readLong(at, f::TextLength);
    r.TextPos = rf::readLong(at, f::TextPos);
    r.Next = rf::readLong(at, f::Next);
    // The fields from BorderSides on are all of version 2: a version-1 file gets their defaults.
    if (!rf::isRead(f::BorderSides, version)) {
        r.BorderSides = 0;
        r.BorderWidth = 1;
        r.BorderStyle = 0;
        r.BorderColor = 0xFFFFFF;
        r.BackColor = 0xFFFFFF;
        r.Angle = 0;
        r.VAlign = 0;
        r.Visible = true;
        return r;
    }
    r.BorderSides = rf::readInteger(at, f::BorderSides);
    r.BorderWidth = rf::readInteger(at, f::BorderWidth);
    r.BorderStyle = rf::readByte(at, f::BorderStyle);
    r.BorderColor = rf::readLong(at, f::BorderColor);
    r.BackColor = rf::readLong(at, f::BackColor);
    r.Angle = rf::readInteger(at, f::Angle);
    r.VAlign = rf::readByte(at, f::VAlign);
    r.Visible = rf::readFlag(at, f::Visible);
    return r;
}

ImageRecord parseImageRecord(const unsigned char* at, std::int16_t version) {
    namespace f = rf::image;
    ImageRecord r;
    r.Left = rf::readLong(at, f::Left);
    r.Top = rf::readLong(at, f::Top);
    r.Width = rf::readLong(at, f::Width);
    r.Height = rf::readLong(at, f::Height);
    r.DataLength = rf::readLong(at, f::DataLength);
    r.DataPos = rf::readLong(at, f::DataPos);
    r.Next = rf::readLong(at, f::Next);
    r.Visible = visibleIn(version, at, f::Visible);
    return r;
}

LineRecord parseLineRecord(const unsigned char* at, std::int16_t version) {
    namespace f = rf::line;
    LineRecord r;
    r.X1 = rf::readLong(at, f::X1);
    r.Y1 = rf::readLong(at, f::Y1);
    r.X2 = rf::readLong(at, f::X2);
    r.Y2 = rf::readLong(at, f::Y2);
    r.DrawStyle = rf::readByte(at, f::DrawStyle);
    r.DrawWidth = rf::readInteger(at, f::DrawWidth);
    r.DrawMode = rf::readByte(at, f::DrawMode);
    r.ForeColor = rf::readLong(at, f::ForeColor);
    r.Next = rf::readLong(at, f::Next);
    r.Visible = visibleIn(version, at, f::Visible);
    return r;
}

ShapeRecord parseShapeRecord(const unsigned char* at, std::int16_t version) {
    namespace f = rf::shape;
    ShapeRecord r;
    r.Left = rf::readLong(at, f::Left);
    r.Top = rf::readLong(at, f::Top);
    r.Width = rf::readLong(at, f::Width);
    r.Height = rf::readLong(at, f::Height);
    r.DrawStyle = rf::readByte(at, f::DrawStyle);
    r.DrawWidth = rf::readInteger(at, f::DrawWidth);
    r.DrawMode = rf::readByte(at, f::DrawMode);
    r.ForeColor = rf::readLong(at, f::ForeColor);
    r.Shape = rf::readByte(at, f::Shape);
    r.FillColor = rf::readLong(at, f::FillColor);
    r.FillStyle = rf::readByte(at, f::FillStyle);
    r.Next = rf::readLong(at, f::Next);
    r.Visible = visibleIn(version, at, f::Visible);
    return r;
}

} // namespace qof::reportfile
