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

#include <string>

namespace qof::report {

// The text of a field of `font` in a box `width` × `height` twips. Needs a Qt GUI application
// for the fonts; without one the text comes back as it is (the viewer still clips it) and the
// category qof.report.text says so.
std::u16string fitFieldText(const FieldFont& font, const std::u16string& text, double width,
                            double height);

} // namespace qof::report
