// How a text box keeps the look the viewer gives its record, beyond font and alignment: in HTML
// extra style declarations for the box (line breaks kept, one line without word wrap, clipped to
// the box, vertical placement, turned text), in a workbook line feeds in the cell.
#pragma once

#include "qofview/reportexport/PagePlan.h"
#include "qofview/reportfile/PageRecords.h"

#include <string>

namespace qof::reportexport {

// The declarations for the box of `record` at `rect` with `border` (its sides as on the page).
// `layers`: the box is an absolutely positioned block; otherwise a table cell, where only the
// declarations that leave the table's layout alone are given.
std::u16string htmlTextProperties(const reportfile::TextRecord& record, const PixelRect& rect,
                                  const BoxBorder& border, bool layers);

// The sides of a turned text's border as its box's own sides: a turned box carries its
// borders with it, so a side on the page is another side of the box before turning.
std::int32_t sidesBeforeTurning(std::int32_t sides, std::int32_t angle);

// True when the text holds a line break (CR or LF).
bool hasLineBreak(const std::u16string& text);

// The text with every CR LF and CR as LF, the line feed a cell breaks lines at.
std::u16string withLineFeeds(const std::u16string& text);

} // namespace qof::reportexport
