// Layer output and box styles of TQorvHTM.
#include "export/boxes/AnsiText.h"
#include "export/html/HtmlColor.h"
#include "export/html/TQorvHTM.h"

#include <algorithm>

namespace qof::html {

std::string TQorvHTM::InsertLayer(const std::string& Properties, const std::string& ClassName) {
    if (IsHtml401()) {
        ShrinkForBorders();
    }
    if (Progress(static_cast<std::int32_t>(Boxes.size()), 0)) {
        return {};
    }
    std::string body;
    std::int32_t maxRight = 0;
    std::int32_t maxBottom = 0;
    std::int32_t n = 0;
    for (const auto& box : Boxes) {
        if (OnProgress && Progress(0, ++n)) {
            break;
        }
        if (box->TextInfo || box->ImageInfo) {
            body += '\t' + BoxDiv(*box, 0) + "\r\n";
        }
        maxRight = std::max(maxRight, box->Right);
        maxBottom = std::max(maxBottom, box->Bottom);
    }
    std::string result = "<div ";
    if (!ClassName.empty()) {
        result += "class=\"" + ClassName + "\" ";
    }
    result += "style=\"position: relative; display: block; left: 0px; top: 0px; width: " +
              std::to_string(std::int64_t{maxRight} + 1) +
              "px; height: " + std::to_string(std::int64_t{maxBottom} + 1) + "px; ";
    result += boxes::trimBlanks(Properties);
    result += "\">\r\n" + body + "</div>\r\n";
    return result;
}

std::string TQorvHTM::BoxDiv(const TShp& box, std::int32_t zindex) const {
    return "<div" + StyleAttribute(box, zindex) + BoxContent(box) + "</div>";
}

std::string TQorvHTM::StyleAttribute(const TShp& box, std::int32_t zindex) {
    std::string s;
    if (zindex >= 0) {
        s = "position: absolute; left: " + std::to_string(box.Left) +
            "px; top: " + std::to_string(box.Top) + "px; width: " + std::to_string(box.Width) +
            "px; height: " + std::to_string(box.Height) + "px; z-index: " + std::to_string(zindex) +
            "; ";
    }
    if (box.BorderWidth > 0 && box.BorderSides != 0) {
        const auto side = [&](std::uint8_t bit) {
            return std::to_string(box.BorderSides & bit ? box.BorderWidth : 0) + "px";
        };
        s += "border-width: " + side(boxes::BorderTop) + ' ' + side(boxes::BorderRight) + ' ' +
             side(boxes::BorderBottom) + ' ' + side(boxes::BorderLeft) + "; ";
        s += "border-color: " + ColorToHtml(box.BorderColor) + "; ";
        s += "border-style: " + BorderStyleName(box.BorderStyle) + "; ";
    }
    if (box.BackColor != boxes::NoBackColor) {
        s += "background-color: " + ColorToHtml(box.BackColor) + ';';
    }
    s += box.BoxProperties;
    return s.empty() ? std::string{} : " style=\"" + std::string(boxes::trimBlanks(s)) + '"';
}

std::string TQorvHTM::FontClassAttribute(const TShp& box) {
    return box.TextInfo && box.TextInfo->FontSize >= 1
               ? " class=\"cfn" + std::to_string(box.TextInfo->FontNo) + '"'
               : std::string{};
}

std::string TQorvHTM::BorderStyleName(std::uint8_t code) {
    switch (code) {
    case boxes::BorderSolid:
        return "solid";
    case boxes::BorderDash:
    case boxes::BorderDashDotDot: // CSS has no dash-dot-dot
        return "dashed";
    case boxes::BorderDot:
        return "dotted";
    default:
        return {};
    }
}

} // namespace qof::html
