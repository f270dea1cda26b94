#include "export/html/TQorvHTM.h"

#include "export/boxes/AnsiText.h"
#include "export/boxes/Int32Wrap.h"
#include "export/html/HtmlColor.h"
#include "export/html/HtmlText.h"

namespace qof::html {
namespace {

using boxes::FontBold;
using boxes::FontItalic;
using boxes::FontStrikeout;
using boxes::FontUnderline;

std::string sizeText(const THTMFont& f) {
    return f.FontSize >= 1 ? " font-size: " + std::to_string(f.FontSize) + "pt;"
                           : std::string(" display: none;");
}

std::string styleText(const THTMFont& f) {
    std::string s = " font-style: ";
    s += f.FontStyleSet & FontItalic ? "italic;" : "normal;";
    s += " font-weight: ";
    s += f.FontStyleSet & FontBold ? "bold;" : "normal;";
    s += " text-decoration:";
    if (!(f.FontStyleSet & (FontUnderline | FontStrikeout))) {
        s += " none";
    }
    if (f.FontStyleSet & FontUnderline) {
        s += " underline";
    }
    if (f.FontStyleSet & FontStrikeout) {
        s += " line-through";
    }
    return s + ';';
}

std::string alignText(const THTMFont& f) {
    switch (f.HAlign) {
    case 1:
        return " text-align: right;";
    case 2:
        return " text-align: center;";
    case 3:
        return " text-align: justify;";
    default:
        return " text-align: left;";
    }
}

std::string verticalAlignText(const THTMFont& f) {
    switch (f.VAlign) {
    case 1:
        return " vertical-align: middle;";
    case 2:
        return " vertical-align: bottom;";
    default:
        return " vertical-align: top;";
    }
}

std::string colorText(const THTMFont& f) {
    return " color: " + ColorToHtml(f.Color) + ';';
}

std::int32_t sideWidth(const TShp& box, std::uint8_t side) {
    return box.BorderSides & side ? box.BorderWidth : 0;
}

} // namespace

void TQorvHTM::SetBody(const std::string& Properties) {
    BodyProperties = Properties;
    if (!BodyProperties.empty() && BodyProperties.front() != ' ') {
        BodyProperties.insert(BodyProperties.begin(), ' ');
    }
}

std::string TQorvHTM::HtmlPart(int n) const {
    switch (static_cast<HtmlPartKind>(n)) {
    case HtmlPartKind::Head:
        return "<html>\r\n<head>\r\n<title>" + htmlRawText(Title) + "</title>\r\n" +
               "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n" +
               "<meta name=\"Generator\" content=\"" + htmlRawText(Generator) + "\">\r\n";
    case HtmlPartKind::StyleSheet: {
        const THTMFont* base = MostUsedFont();
        std::string s = "<style type=\"text/css\">\r\n<!--\r\n"
                        "@media print {\r\n"
                        "\t@page         {margin: 0cm 0cm 0cm 0cm;}\r\n"
                        "\ttable         {page-break-after: always;}\r\n"
                        "\ttable.nobreak {page-break-after: auto;}\r\n"
                        "\tdiv.break     {page-break-after: always;}\r\n"
                        "\tdiv.nobreak   {page-break-after: auto;}\r\n"
                        "}\r\n@media all {\r\n";
        s += "\ttd, div {" + FontCss(base, nullptr) + "}\r\n";
        for (const THTMFont& f : Fonts) {
            s += "\t.cfn" + std::to_string(f.FontNo) + " {" + FontCss(&f, base) + "}\r\n";
        }
        s += "\timg {text-align: left; vertical-align: top;}\r\n}\r\n-->\r\n</style>\r\n";
        return s;
    }
    case HtmlPartKind::BodyStart:
        return "</head>\r\n<body" + BodyProperties + ">\r\n";
    case HtmlPartKind::End:
        return "</body>\r\n</html>\r\n";
    }
    return {};
}

std::string TQorvHTM::FontCss(const THTMFont* font, const THTMFont* base) {
    if (!font) {
        return {};
    }
    std::string css;
    if (!base) {
        css = "font-family: " + cssText(font->FontName) + ";" + sizeText(*font) + styleText(*font) +
              alignText(*font) + colorText(*font) + verticalAlignText(*font);
    } else {
        if (font->FontName != base->FontName) {
            css += "font-family: " + cssText(font->FontName) + ";";
        }
        if (font->FontSize != base->FontSize) {
            css += sizeText(*font);
        }
        if (font->FontStyleSet != base->FontStyleSet) {
            css += styleText(*font);
        }
        if (font->HAlign != base->HAlign) {
            css += alignText(*font);
        }
        if (font->VAlign != base->VAlign) {
            css += verticalAlignText(*font);
        }
        if (font->Color != base->Color) {
            css += colorText(*font);
        }
    }
    return std::string(boxes::trimLeftBlanks(css));
}

bool TQorvHTM::IsHtml401() const {
    return boxes::ansiSameText(DocType, "HTML 4.01 Transitional");
}

void TQorvHTM::ShrinkForBorders() {
    for (const auto& box : Boxes) {
        if (box->BorderWidth <= 0) {
            continue;
        }
        const std::int32_t h =
            sideWidth(*box, boxes::BorderLeft) + sideWidth(*box, boxes::BorderRight);
        if (h > 0) {
            box->Right = boxes::wrapSub(box->Right, h);
            box->Width = boxes::wrapSub(box->Width, h);
        }
        const std::int32_t v =
            sideWidth(*box, boxes::BorderTop) + sideWidth(*box, boxes::BorderBottom);
        if (v > 0) {
            box->Bottom = boxes::wrapSub(box->Bottom, v);
            box->Height = boxes::wrapSub(box->Height, v);
        }
    }
}

} // namespace qof::html
