#include "hosts/spreadsheet/xlsx/StylesPart.h"

#include "hosts/spreadsheet/model/Colors.h"
#include "hosts/spreadsheet/model/StyleHash.h"
#include "hosts/spreadsheet/xlsx/XmlText.h"

#include <functional>
#include <map>
#include <unordered_map>

namespace qof::sheethost {
namespace {

// Keeps the distinct values of one list in order of first appearance.
template <typename T, typename Hash = StyleHash> class UniqueList {
public:
    std::uint32_t add(const T& value) {
        const auto [entry, added] =
            m_index.try_emplace(value, static_cast<std::uint32_t>(m_values.size()));
        if (added) {
            m_values.push_back(value);
        }
        return entry->second;
    }
    const std::vector<T>& values() const { return m_values; }

private:
    std::vector<T> m_values;
    std::unordered_map<T, std::uint32_t, Hash> m_index;
};

std::string color(std::uint32_t bgr) {
    return "<color rgb=\"FF" + rgbHex(bgr) + "\"/>";
}

const char* underlineValue(Underline u) {
    switch (u) {
    case Underline::Single:
        return "single";
    case Underline::Double:
        return "double";
    case Underline::SingleAccounting:
        return "singleAccounting";
    case Underline::DoubleAccounting:
        return "doubleAccounting";
    case Underline::None:
        break;
    }
    return nullptr;
}

void appendFont(std::string& out, const Font& f) {
    out += "<font>";
    if (f.bold) {
        out += "<b/>";
    }
    if (f.italic) {
        out += "<i/>";
    }
    if (f.strikethrough) {
        out += "<strike/>";
    }
    if (const char* u = underlineValue(f.underline)) {
        out += std::string("<u val=\"") + u + "\"/>";
    }
    out += "<sz val=\"";
    xml::appendNumber(out, f.size);
    out += "\"/>" + color(f.color) + "<name val=";
    xml::appendAttribute(out, f.name);
    out += "/><family val=\"2\"/></font>";
}

const char* patternValue(FillPattern p) {
    static constexpr const char* kNames[] = {
        "none",      "solid",    "darkGray",       "mediumGray",      "lightGray",
        "gray125",   "gray0625", "darkHorizontal", "darkVertical",    "darkDown",
        "darkUp",    "darkGrid", "darkTrellis",    "lightHorizontal", "lightVertical",
        "lightDown", "lightUp",  "lightGrid",      "lightTrellis",
    };
    return kNames[static_cast<std::size_t>(p)];
}

void appendFill(std::string& out, const Fill& f) {
    if (f.pattern == FillPattern::None) {
        out += "<fill><patternFill patternType=\"none\"/></fill>";
        return;
    }
    out += std::string("<fill><patternFill patternType=\"") + patternValue(f.pattern) +
           "\"><fgColor rgb=\"FF" + rgbHex(f.color) +
           "\"/><bgColor indexed=\"64\"/></patternFill></fill>";
}

const char* borderValue(const Border& b) {
    const bool heavy = b.weight == BorderWeight::Medium || b.weight == BorderWeight::Thick;
    switch (b.style) {
    case LineStyle::None:
        return nullptr;
    case LineStyle::Continuous:
        switch (b.weight) {
        case BorderWeight::Hairline:
            return "hair";
        case BorderWeight::Thin:
            return "thin";
        case BorderWeight::Medium:
            return "medium";
        case BorderWeight::Thick:
            return "thick";
        }
        return "thin";
    case LineStyle::Dash:
        return heavy ? "mediumDashed" : "dashed";
    case LineStyle::Dot:
        return b.weight == BorderWeight::Hairline ? "hair" : "dotted";
    case LineStyle::DashDot:
        return heavy ? "mediumDashDot" : "dashDot";
    case LineStyle::DashDotDot:
        return heavy ? "mediumDashDotDot" : "dashDotDot";
    case LineStyle::Double:
        return "double";
    case LineStyle::SlantDashDot:
        return "slantDashDot";
    }
    return nullptr;
}

void appendBorderSide(std::string& out, const char* element, const Border& b) {
    const char* style = borderValue(b);
    if (!style) {
        out += std::string("<") + element + "/>";
        return;
    }
    out += std::string("<") + element + " style=\"" + style + "\">" + color(b.color) + "</" +
           element + ">";
}

using Borders = std::array<Border, 4>;

void appendBorder(std::string& out, const Borders& b) {
    out += "<border>";
    appendBorderSide(out, "left", b[borderIndex(BorderEdge::Left)]);
    appendBorderSide(out, "right", b[borderIndex(BorderEdge::Right)]);
    appendBorderSide(out, "top", b[borderIndex(BorderEdge::Top)]);
    appendBorderSide(out, "bottom", b[borderIndex(BorderEdge::Bottom)]);
    out += "<diagonal/></border>";
}

// Formats every reader knows by number.
int builtInFormat(const std::string& code) {
    static const std::map<std::string, int> kBuiltIn = {
        {"General", 0}, {"0", 1},      {"0.00", 2},      {"#,##0", 3}, {"#,##0.00", 4},
        {"0%", 9},      {"0.00%", 10}, {"0.00E+00", 11}, {"@", 49},
    };
    const auto it = kBuiltIn.find(code);
    return it == kBuiltIn.end() ? -1 : it->second;
}

const char* horizontalValue(HorizontalAlignment h) {
    static constexpr const char* kNames[] = {
        "general", "left", "center", "right", "fill", "justify", "centerContinuous", "distributed"};
    return kNames[static_cast<std::size_t>(h)];
}

const char* verticalValue(VerticalAlignment v) {
    static constexpr const char* kNames[] = {"top", "center", "bottom", "justify", "distributed"};
    return kNames[static_cast<std::size_t>(v)];
}

// The file counts -1..-90 degrees (clockwise) as 91..180.
int textRotation(int degrees) {
    return degrees >= 0 ? degrees : 90 - degrees;
}

void appendAlignment(std::string& out, const Alignment& a) {
    out += "<alignment";
    if (a.horizontal != HorizontalAlignment::General) {
        out += std::string(" horizontal=\"") + horizontalValue(a.horizontal) + "\"";
    }
    if (a.vertical != VerticalAlignment::Bottom) {
        out += std::string(" vertical=\"") + verticalValue(a.vertical) + "\"";
    }
    if (a.orientation != 0) {
        out += " textRotation=\"" + std::to_string(textRotation(a.orientation)) + "\"";
    }
    if (a.wrapText) {
        out += " wrapText=\"1\"";
    }
    out += "/>";
}

struct Xf {
    int numFmt = 0;
    std::uint32_t font = 0;
    std::uint32_t fill = 0;
    std::uint32_t border = 0;
    Alignment alignment;
    friend bool operator==(const Xf&, const Xf&) = default;
};

struct XfHash {
    std::size_t operator()(const Xf& xf) const {
        std::size_t seed = 0;
        mixHash(seed, xf.numFmt);
        mixHash(seed, xf.font);
        mixHash(seed, xf.fill);
        mixHash(seed, xf.border);
        mixHash<Alignment, StyleHash>(seed, xf.alignment);
        return seed;
    }
};

} // namespace

StylesPart::StylesPart(const StyleTable& styles, const std::vector<bool>& used) {
    UniqueList<Font> fonts;
    UniqueList<Fill> fills;
    UniqueList<Borders> borders;
    UniqueList<std::string, std::hash<std::string>> customFormats;
    UniqueList<Xf, XfHash> xfs;
    fonts.add(Font{});
    fills.add(Fill{});
    fills.add(Fill{FillPattern::Gray16, 0}); // the second fill is reserved for "gray125"
    borders.add(Borders{});
    xfs.add(Xf{});

    m_xfIndex.assign(styles.size(), 0);
    for (std::uint32_t id = 0; id < styles.size(); ++id) {
        if (id != 0 && (id >= used.size() || !used[id])) {
            continue;
        }
        const CellStyle& s = styles.style(id);
        Xf xf;
        xf.numFmt = builtInFormat(s.numberFormat);
        if (xf.numFmt < 0) {
            xf.numFmt = 164 + static_cast<int>(customFormats.add(s.numberFormat));
        }
        xf.font = fonts.add(s.font);
        xf.fill = s.fill.pattern == FillPattern::None ? 0 : fills.add(s.fill);
        xf.border = borders.add(s.borders);
        xf.alignment = s.alignment;
        m_xfIndex[id] = xfs.add(xf);
    }

    std::string& out = m_xml;
    out = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
          "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    if (!customFormats.values().empty()) {
        out += "<numFmts count=\"" + std::to_string(customFormats.values().size()) + "\">";
        for (std::size_t i = 0; i < customFormats.values().size(); ++i) {
            out += "<numFmt numFmtId=\"" + std::to_string(164 + i) + "\" formatCode=";
            xml::appendAttribute(out, customFormats.values()[i]);
            out += "/>";
        }
        out += "</numFmts>";
    }
    out += "<fonts count=\"" + std::to_string(fonts.values().size()) + "\">";
    for (const Font& f : fonts.values()) {
        appendFont(out, f);
    }
    out += "</fonts><fills count=\"" + std::to_string(fills.values().size()) + "\">";
    for (std::size_t i = 0; i < fills.values().size(); ++i) {
        if (i == 1) {
            out += "<fill><patternFill patternType=\"gray125\"/></fill>"; // reserved
        } else {
            appendFill(out, fills.values()[i]);
        }
    }
    out += "</fills><borders count=\"" + std::to_string(borders.values().size()) + "\">";
    for (const Borders& b : borders.values()) {
        appendBorder(out, b);
    }
    out += "</borders><cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" "
           "borderId=\"0\"/></cellStyleXfs><cellXfs count=\"" +
           std::to_string(xfs.values().size()) + "\">";
    for (const Xf& xf : xfs.values()) {
        out += "<xf numFmtId=\"" + std::to_string(xf.numFmt) + "\" fontId=\"" +
               std::to_string(xf.font) + "\" fillId=\"" + std::to_string(xf.fill) +
               "\" borderId=\"" + std::to_string(xf.border) + "\" xfId=\"0\"";
        if (xf.numFmt != 0) {
            out += " applyNumberFormat=\"1\"";
        }
        if (xf.font != 0) {
            out += " applyFont=\"1\"";
        }
        if (xf.fill != 0) {
            out += " applyFill=\"1\"";
        }
        if (xf.border != 0) {
            out += " applyBorder=\"1\"";
        }
        if (xf.alignment == Alignment{}) {
            out += "/>";
        } else {
            out += " applyAlignment=\"1\">";
            appendAlignment(out, xf.alignment);
            out += "</xf>";
        }
    }
    out += "</cellXfs><cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" "
           "builtinId=\"0\"/></cellStyles><dxfs count=\"0\"/><tableStyles count=\"0\"/>"
           "</styleSheet>";
}

} // namespace qof::sheethost
