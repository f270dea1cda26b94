// Layer output and box styles of TQorvHTM.
#include "export/boxes/AnsiText.h"
#include "export/html/HtmlColor.h"
#include "export/html/HtmlText.h"
#include "export/html/TQorvHTM.h"

#include <algorithm>

namespace qof::html {

std::string TQorvHTM::InsertLayer(const std::string& Properties, const std::string& ClassName) {
    std::string result;
    appendLayer(result, Properties, ClassName);
    return result;
}

// The box divs are written in place; the container's start tag, whose size covers the boxes
// visited, goes in front of them at the end: one move of the divs instead of building them apart
// and copying them into the result.
void TQorvHTM::appendLayer(std::string& out, const std::string& Properties,
                           const std::string& ClassName) {
    if (IsHtml401()) {
        ShrinkForBorders();
    }
    if (Progress(static_cast<std::int32_t>(Boxes.size()), 0)) {
        return;
    }
    const std::size_t start = out.size();
    // Sized from the count, as the table output is: a div with its position and a short text
    // per box; never less than doubling.
    const std::size_t wanted = 256 + Properties.size() + ClassName.size() + 160 * Boxes.size();
    if (out.capacity() - out.size() < wanted) {
        out.reserve(std::max(out.size() + wanted, 2 * out.capacity()));
    }
    std::int32_t maxRight = 0;
    std::int32_t maxBottom = 0;
    std::int32_t n = 0;
    try {
        for (const auto& box : Boxes) {
            if (OnProgress && Progress(0, ++n)) {
                break;
            }
            if (box->TextInfo || box->ImageInfo) {
                out += "\t<div";
                appendStyleAttribute(out, *box, 0);
                appendBoxContent(out, *box);
                out += "</div>\r\n";
            }
            maxRight = std::max(maxRight, box->Right);
            maxBottom = std::max(maxBottom, box->Bottom);
        }
        std::string tag = "<div ";
        if (!ClassName.empty()) {
            tag += "class=\"" + ClassName + "\" ";
        }
        tag += "style=\"position: relative; display: block; left: 0px; top: 0px; width: " +
               std::to_string(std::int64_t{maxRight} + 1) +
               "px; height: " + std::to_string(std::int64_t{maxBottom} + 1) + "px; ";
        tag += boxes::trimBlanks(Properties);
        tag += "\">\r\n";
        out.insert(start, tag);
        out += "</div>\r\n";
    } catch (...) {
        out.resize(start);
        throw;
    }
}

std::string TQorvHTM::BoxDiv(const TShp& box, std::int32_t zindex) const {
    std::string text = "<div";
    appendStyleAttribute(text, box, zindex);
    appendBoxContent(text, box);
    text += "</div>";
    return text;
}

std::string TQorvHTM::StyleAttribute(const TShp& box, std::int32_t zindex) {
    std::string text;
    appendStyleAttribute(text, box, zindex);
    return text;
}

// The declarations are written in place and their outer blanks trimmed there; no declaration at
// all leaves out the attribute.
void TQorvHTM::appendStyleAttribute(std::string& out, const TShp& box, std::int32_t zindex) {
    const bool border = box.BorderWidth > 0 && box.BorderSides != 0;
    const bool background = box.BackColor != boxes::NoBackColor;
    if (zindex < 0 && !border && !background && box.BoxProperties.empty()) {
        return;
    }
    out += " style=\"";
    const std::size_t start = out.size();
    if (zindex >= 0) {
        out += "position: absolute; left: ";
        appendDecimal(out, box.Left);
        out += "px; top: ";
        appendDecimal(out, box.Top);
        out += "px; width: ";
        appendDecimal(out, box.Width);
        out += "px; height: ";
        appendDecimal(out, box.Height);
        out += "px; z-index: ";
        appendDecimal(out, zindex);
        out += "; ";
    }
    if (border) {
        const auto side = [&](std::uint8_t bit) {
            appendDecimal(out, box.BorderSides & bit ? box.BorderWidth : 0);
            out += "px";
        };
        out += "border-width: ";
        side(boxes::BorderTop);
        out += ' ';
        side(boxes::BorderRight);
        out += ' ';
        side(boxes::BorderBottom);
        out += ' ';
        side(boxes::BorderLeft);
        out += "; border-color: ";
        out += ColorToHtml(box.BorderColor);
        out += "; border-style: ";
        out += BorderStyleName(box.BorderStyle);
        out += "; ";
    }
    if (background) {
        out += "background-color: ";
        out += ColorToHtml(box.BackColor);
        out += ';';
    }
    out += box.BoxProperties;
    const std::size_t first = out.find_first_not_of(' ', start);
    if (first == std::string::npos) {
        out.resize(start);
    } else {
        out.erase(start, first - start);
        out.resize(out.find_last_not_of(' ') + 1);
    }
    out += '"';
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
