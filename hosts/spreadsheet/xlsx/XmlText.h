// Text and attribute values as the package's XML parts hold them.
#pragma once

#include <string>
#include <string_view>

namespace qof::sheethost::xml {

// Element text of a cell string (shared strings): &, < and > escaped; characters XML cannot
// hold written as _xHHHH_, and an "_x" that would read as such an escape protected as
// _x005F_. Invalid UTF-8 bytes are written as _xHHHH_ of the byte.
void appendCellText(std::string& out, std::string_view text);
// Element text elsewhere (drawing text): escaped, characters XML cannot hold dropped.
void appendText(std::string& out, std::string_view text);
// An attribute value in double quotes: also " escaped; characters XML cannot hold dropped.
void appendAttribute(std::string& out, std::string_view value);
std::string attribute(std::string_view value);
// True when the text needs xml:space="preserve" (blanks or line breaks at either end).
bool needsPreserve(std::string_view text);
// A number as the file writes it: the shortest text that reads back as the same double.
void appendNumber(std::string& out, double value);

} // namespace qof::sheethost::xml
