// The engine's rule for a text that does not fit its field: the field's box reaches from the
// field's corner to the label's right and bottom edges, and the text is shortened to what the
// box holds, so that nothing of it lies past the label (the viewer's clipping hides overflow
// on screen, but a printed page and its text layer keep whole glyphs).
//
// The rule: lines (CR LF, LF or CR) are kept while they fit one under the other; each line
// keeps the longest start of whole characters (grapheme clusters) that fits the width, its
// trailing blanks dropped; a tab counts as a blank. Measured in the font the report file
// stores (the whole point size, bold, italic) at 1440 dots an inch, so widths are twips.
#pragma once

#include "engine/report/ReportField.h"

#include <QFontMetricsF>
#include <array>
#include <map>
#include <string>
#include <tuple>

namespace qof::report {

// Fits texts for one run; keeps the measures of each font it met (a run has a few).
class FieldTextFitter {
public:
    // The text of a field of `font` in a box `width` × `height` twips. Needs a Qt GUI
    // application for the fonts; without one the text comes back as it is (the viewer still
    // clips it) and the category qof.report.text says so.
    std::u16string fit(const FieldFont& font, const std::u16string& text, double width,
                       double height);

private:
    // Name, whole points, bold, italic: what the report file keeps of a font.
    using FontKey = std::tuple<std::string, int, bool, bool>;
    struct Measures {
        QFontMetricsF metrics;
        // Advances of the characters U+0000..U+00FF on their own, twips; below 0 until
        // measured. Their sum bounds a line's width (kerning narrows far more often than it
        // widens), so most lines are known to fit without laying them out.
        std::array<double, 256> latin;
    };
    Measures& measures(const FieldFont& font);
    static QString fitLine(Measures& measures, QString line, double width);

    std::map<FontKey, Measures> m_measures;
};

} // namespace qof::report
