// The HTML writer: writes the boxes of TQorvObject as a table or as positioned layers and builds
// the fixed parts of the document around them. Strings are Windows-1252; every line of output
// ends with CR LF. The body text between the parts is kept by the owner (the export object).
#pragma once

#include "export/boxes/TQorvObject.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qof::boxes {
class GridFieldWriter;
class TGrade;
} // namespace qof::boxes

namespace qof::html {

using boxes::TBandList;
using boxes::THTMFont;
using boxes::TShp;

enum class HtmlPartKind : int { Head = 0, StyleSheet = 1, BodyStart = 2, End = 3 };

class TQorvHTM : public boxes::TQorvObject {
public:
    TQorvHTM() = default;

    // Stored with one leading blank unless empty or already starting with one.
    void SetBody(const std::string& Properties);
    // Head (0), style sheet (1), body start (2) or end (3); empty for any other n.
    std::string HtmlPart(int n) const;
    // CSS declarations of `font`; with a base only those that differ from it. No font: empty.
    static std::string FontCss(const THTMFont* font, const THTMFont* base);
    // True when DocType is "HTML 4.01 Transitional" in any letter case.
    bool IsHtml401() const;
    // Takes the left and right (top and bottom) border widths off the size of each bordered box
    // in Boxes; running it twice shrinks twice.
    void ShrinkForBorders();

    // Table output: a layer block for the overlapping boxes, then the table. Empty text when
    // OnProgress cancels at the start; a cancel inside ends the table after the current row.
    std::string InsertTable(const std::string& Properties = {});
    // InsertTable's text appended to `out`; on a failure `out` keeps its old text.
    void appendTable(std::string& out, const std::string& Properties);
    std::string WriteRows(const TBandList& cols, const TBandList& rows);
    static std::string SpanAttribute(const std::string& name, std::int32_t n);

    // Layer output: a container div with one positioned div per box with text or picture, in
    // list order. Empty text when OnProgress cancels at the start; a cancel inside closes the
    // container after the boxes written so far.
    std::string InsertLayer(const std::string& Properties = {}, const std::string& ClassName = {});
    // InsertLayer's text appended to `out`; on a failure `out` keeps its old text.
    void appendLayer(std::string& out, const std::string& Properties, const std::string& ClassName);
    std::string BoxDiv(const TShp& box, std::int32_t zindex) const;
    // " style=\"...\"" or empty; zindex -1 leaves out the position part.
    static std::string StyleAttribute(const TShp& box, std::int32_t zindex);
    static std::string FontClassAttribute(const TShp& box);
    static std::string BorderStyleName(std::uint8_t code);

    // The largest table written: rows times columns of the layout grid. A larger one makes the
    // table output throw std::length_error instead of taking memory without bound (boxes along
    // a diagonal make a grid of n by n cells, nearly all of them written as empty cells).
    static constexpr std::size_t kDefaultCellLimit = 20'000'000;
    std::size_t cellLimit() const { return m_cellLimit; }
    void setCellLimit(std::size_t limit) { m_cellLimit = limit; }

    std::string BodyProperties;
    std::string Generator = "qorvHTML Library"; // UTF-8, as the title
    std::string Title;                          // UTF-8; characters beyond the code page are
                                                // written as character references
    std::string DocType = "HTML 3.2 Final";

private:
    // The content after the attributes of a cell or a layer div: class and escaped text,
    // picture, raw tag, or ">" alone.
    static std::string BoxContent(const TShp& box);

    // The table's rows, the style attribute and the content above, appended to `out`: the
    // whole table is written into one buffer. The boxes' bands are read from `geometry`; with
    // `fields`, each box written gets its grid fields from there.
    void appendRows(std::string& out, const TBandList& cols, const TBandList& rows);
    void appendRows(std::string& out, const TBandList& cols, const TBandList& rows,
                    const boxes::TGrade& grade, const boxes::BoxGeometry& geometry,
                    boxes::GridFieldWriter* fields);
    void checkCellLimit(const TBandList& rows, const TBandList& cols) const;
    static void appendStyleAttribute(std::string& out, const TShp& box, std::int32_t zindex);
    static void appendBoxContent(std::string& out, const TShp& box);

    std::size_t m_cellLimit = kDefaultCellLimit;
};

} // namespace qof::html
