#include "hosts/spreadsheet/xlsx/DrawingPart.h"

#include "hosts/spreadsheet/model/Colors.h"
#include "hosts/spreadsheet/xlsx/XmlText.h"

#include <cmath>

namespace qof::sheethost {
namespace {

constexpr double kEmuPerPoint = 12700;

long long emu(double points) {
    return std::llround(points * kEmuPerPoint);
}

void appendMarker(std::string& out, const char* element, const Worksheet::CellPoint& p) {
    out += std::string("<xdr:") + element + "><xdr:col>" + std::to_string(p.column - 1) +
           "</xdr:col><xdr:colOff>" + std::to_string(emu(p.columnOffset)) +
           "</xdr:colOff><xdr:row>" + std::to_string(p.row - 1) + "</xdr:row><xdr:rowOff>" +
           std::to_string(emu(p.rowOffset)) + "</xdr:rowOff></xdr:" + element + ">";
}

void appendTransform(std::string& out, const ShapeGeometry& g) {
    out += "<a:xfrm><a:off x=\"" + std::to_string(emu(g.left)) + "\" y=\"" +
           std::to_string(emu(g.top)) + "\"/><a:ext cx=\"" + std::to_string(emu(g.width)) +
           "\" cy=\"" + std::to_string(emu(g.height)) +
           "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>";
}

void appendColor(std::string& out, std::uint32_t bgr, double transparency) {
    out += "<a:srgbClr val=\"" + rgbHex(bgr) + "\"";
    if (transparency > 0) {
        out += "><a:alpha val=\"" + std::to_string(std::lround((1 - transparency) * 100000)) +
               "\"/></a:srgbClr>";
    } else {
        out += "/>";
    }
}

const char* underlineValue(Underline u) {
    switch (u) {
    case Underline::Single:
    case Underline::SingleAccounting:
        return "sng";
    case Underline::Double:
    case Underline::DoubleAccounting:
        return "dbl";
    case Underline::None:
        break;
    }
    return nullptr;
}

const char* anchorValue(TextVerticalAlignment v) {
    switch (v) {
    case TextVerticalAlignment::Top:
        return "t";
    case TextVerticalAlignment::Center:
        return "ctr";
    case TextVerticalAlignment::Bottom:
        return "b";
    case TextVerticalAlignment::Justify:
        return "just";
    case TextVerticalAlignment::Distributed:
        return "dist";
    }
    return "t";
}

const char* alignValue(TextHorizontalAlignment h) {
    switch (h) {
    case TextHorizontalAlignment::Left:
        return "l";
    case TextHorizontalAlignment::Center:
        return "ctr";
    case TextHorizontalAlignment::Right:
        return "r";
    case TextHorizontalAlignment::Justify:
        return "just";
    case TextHorizontalAlignment::Distributed:
        return "dist";
    }
    return "l";
}

void appendRunProperties(std::string& out, const char* element, const Font& f) {
    out += std::string("<a:") + element + " lang=\"en-US\" sz=\"" +
           std::to_string(std::lround(f.size * 100)) + "\"";
    if (f.bold) {
        out += " b=\"1\"";
    }
    if (f.italic) {
        out += " i=\"1\"";
    }
    if (const char* u = underlineValue(f.underline)) {
        out += std::string(" u=\"") + u + "\"";
    }
    if (f.strikethrough) {
        out += " strike=\"sngStrike\"";
    }
    out += "><a:solidFill>";
    appendColor(out, f.color, 0);
    out += "</a:solidFill><a:latin typeface=";
    xml::appendAttribute(out, f.name);
    out += "/><a:cs typeface=";
    xml::appendAttribute(out, f.name);
    out += std::string("/></a:") + element + ">";
}

// One paragraph per line of the text.
void appendTextBody(std::string& out, const Shape& s) {
    out += std::string("<xdr:txBody><a:bodyPr vertOverflow=\"clip\" horzOverflow=\"clip\" "
                       "wrap=\"square\" rtlCol=\"0\" anchor=\"") +
           anchorValue(s.textVerticalAlignment()) + "\"/><a:lstStyle/>";
    const std::string& text = s.text();
    std::size_t start = 0;
    do {
        std::size_t end = text.find_first_of("\r\n", start);
        const std::string_view line =
            std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        out +=
            std::string("<a:p><a:pPr algn=\"") + alignValue(s.textHorizontalAlignment()) + "\"/>";
        if (!line.empty()) {
            out += "<a:r>";
            appendRunProperties(out, "rPr", s.font());
            out += "<a:t>";
            xml::appendText(out, line);
            out += "</a:t></a:r>";
        }
        appendRunProperties(out, "endParaRPr", s.font());
        out += "</a:p>";
        if (end != std::string::npos && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n') {
            ++end;
        }
        start = end == std::string::npos ? end : end + 1;
    } while (start != std::string::npos);
    out += "</xdr:txBody>";
}

void appendRectangle(std::string& out, const Shape& s, const ShapeGeometry& g, int id) {
    out += "<xdr:sp macro=\"\" textlink=\"\"><xdr:nvSpPr><xdr:cNvPr id=\"" + std::to_string(id) +
           "\" name=";
    xml::appendAttribute(out, s.name());
    out += "/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr>";
    appendTransform(out, g);
    if (s.fillVisible()) {
        out += "<a:solidFill>";
        appendColor(out, s.fillColor(), s.fillTransparency());
        out += "</a:solidFill>";
    } else {
        out += "<a:noFill/>";
    }
    if (s.lineVisible()) {
        out += "<a:ln w=\"12700\"><a:solidFill><a:srgbClr val=\"2F528F\"/></a:solidFill></a:ln>";
    } else {
        out += "<a:ln><a:noFill/></a:ln>";
    }
    out += "</xdr:spPr>";
    appendTextBody(out, s);
    out += "</xdr:sp>";
}

void appendPicture(std::string& out, const Shape& s, const ShapeGeometry& g, int id,
                   int relationship) {
    out += "<xdr:pic><xdr:nvPicPr><xdr:cNvPr id=\"" + std::to_string(id) + "\" name=";
    xml::appendAttribute(out, s.name());
    out += "/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>"
           "<xdr:blipFill><a:blip xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/"
           "2006/relationships\" r:embed=\"rId" +
           std::to_string(relationship) +
           "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill><xdr:spPr>";
    appendTransform(out, g);
    out += "</xdr:spPr></xdr:pic>";
}

const char* editAs(Placement p) {
    switch (p) {
    case Placement::MoveAndSize:
        return "twoCell";
    case Placement::Move:
        return "oneCell";
    case Placement::FreeFloating:
        break;
    }
    return "absolute";
}

} // namespace

const std::string& MediaFiles::nameOf(const Picture& picture) {
    const auto [found, isNew] = m_numbers.try_emplace(&picture, m_files.size());
    if (isNew) {
        m_files.emplace_back(&picture,
                             "image" + std::to_string(m_files.size() + 1) +
                                 (picture.format == Picture::Format::Png ? ".png" : ".jpeg"));
    }
    return m_files[found->second].second;
}

DrawingPart buildDrawingPart(const Worksheet& sheet, MediaFiles& media) {
    DrawingPart part;
    std::string& out = part.xml;
    out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
          "<xdr:wsDr xmlns:xdr=\"http://schemas.openxmlformats.org/drawingml/2006/"
          "spreadsheetDrawing\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/"
          "main\">";
    std::map<const Picture*, int> relationshipOf; // rId numbers of this drawing's pictures
    for (ShapeId id = 0; id < sheet.shapeCount(); ++id) {
        const Shape& s = sheet.shape(id);
        const ShapeGeometry g = sheet.shapeGeometry(id);
        out += std::string("<xdr:twoCellAnchor editAs=\"") + editAs(s.placement()) + "\">";
        appendMarker(out, "from", sheet.cellAt(g.left, g.top));
        appendMarker(out, "to", sheet.cellAt(g.left + g.width, g.top + g.height));
        const int drawingId = static_cast<int>(id) + 2;
        if (s.kind() == ShapeKind::Picture) {
            const auto [found, isNew] = relationshipOf.try_emplace(
                &s.picture(), static_cast<int>(relationshipOf.size()) + 1);
            appendPicture(out, s, g, drawingId, found->second);
            if (isNew) {
                if (part.relationships.empty()) {
                    part.relationships =
                        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                        "relationships\">";
                }
                part.relationships +=
                    "<Relationship Id=\"rId" + std::to_string(found->second) +
                    "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                    "relationships/image\" Target=\"../media/" +
                    media.nameOf(s.picture()) + "\"/>";
            }
        } else {
            appendRectangle(out, s, g, drawingId);
        }
        out += "<xdr:clientData/></xdr:twoCellAnchor>";
    }
    out += "</xdr:wsDr>";
    if (!part.relationships.empty()) {
        part.relationships += "</Relationships>";
    }
    return part;
}

} // namespace qof::sheethost
