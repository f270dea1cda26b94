#include "qofview/reportfile/PageRecords.h"

#include "qofview/reportfile/LittleEndian.h"

namespace qof::reportfile {

namespace {

bool visibleIn(std::int16_t version, const unsigned char* flag) {
    return version == 1 || le::flag(flag);
}

} // namespace

TextRecord parseTextRecord(const unsigned char* at, std::int16_t version) {
    TextRecord r;
    r.Left = le::int32(at + 0);
    r.Top = le::int32(at + 4);
    r.Width = le::int32(at + 8);
    r.Height = le::int32(at + 12);
    r.ForeColor = le::int32(at + 16);
    r.FontIndex = le::int16(at + 20);
    r.FontSize = le::int16(at + 22);
    r.Bold = le::flag(at + 24);
    r.Italic = le::flag(at + 26);
    r.Strikethrough = le::flag(at + 28);
    r.Underline = le::flag(at + 30);
    r.Alignment = le::byte(at + 32);
    r.WordWrap = le::int16(at + 33);
    r.AutoSize = le::flag(at + 35);
    r.TextLength = le::int32(at + 37);
    r.TextPos = le::int32(at + 41);
    r.Next = le::int32(at + 45);
    if (version == 1) {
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
    r.BorderSides = le::int16(at + 49);
    r.BorderWidth = le::int16(at + 51);
    r.BorderStyle = le::byte(at + 53);
    r.BorderColor = le::int32(at + 54);
    r.BackColor = le::int32(at + 58);
    r.Angle = le::int16(at + 62);
    r.VAlign = le::byte(at + 64);
    r.Visible = le::flag(at + 65);
    return r;
}

ImageRecord parseImageRecord(const unsigned char* at, std::int16_t version) {
    ImageRecord r;
    r.Left = le::int32(at + 0);
    r.Top = le::int32(at + 4);
    r.Width = le::int32(at + 8);
    r.Height = le::int32(at + 12);
    r.DataLength = le::int32(at + 18);
    r.DataPos = le::int32(at + 22);
    r.Next = le::int32(at + 26);
    r.Visible = visibleIn(version, at + 30);
    return r;
}

LineRecord parseLineRecord(const unsigned char* at, std::int16_t version) {
    LineRecord r;
    r.X1 = le::int32(at + 0);
    r.Y1 = le::int32(at + 4);
    r.X2 = le::int32(at + 8);
    r.Y2 = le::int32(at + 12);
    r.DrawStyle = le::byte(at + 16);
    r.DrawWidth = le::int16(at + 17);
    r.DrawMode = le::byte(at + 19);
    r.ForeColor = le::int32(at + 20);
    r.Next = le::int32(at + 24);
    r.Visible = visibleIn(version, at + 28);
    return r;
}

ShapeRecord parseShapeRecord(const unsigned char* at, std::int16_t version) {
    ShapeRecord r;
    r.Left = le::int32(at + 0);
    r.Top = le::int32(at + 4);
    r.Width = le::int32(at + 8);
    r.Height = le::int32(at + 12);
    r.DrawStyle = le::byte(at + 16);
    r.DrawWidth = le::int16(at + 17);
    r.DrawMode = le::byte(at + 19);
    r.ForeColor = le::int32(at + 20);
    r.Shape = le::byte(at + 24);
    r.FillColor = le::int32(at + 25);
    r.FillStyle = le::byte(at + 29);
    r.Next = le::int32(at + 30);
    r.Visible = visibleIn(version, at + 34);
    return r;
}

} // namespace qof::reportfile
