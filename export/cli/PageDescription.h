// The JSON page description of qorvexport, run as calls of an export object:
//
//   {"title", "generator", "doctype", "body", "save_options",
//    "pages": [{"boxes": [{"left", "top", "width", "height", "text", "image", "tag",
//                          "properties", "font": {"name", "size", "style", "color",
//                          "alignment", "wordwrap", "angle"},
//                          "border": {"type", "color", "style", "width"}, "backcolor"}],
//               "output": "table" | "layer" | "none", "properties", "class", "tags_after",
//               "sheet", "page_number", "sheet_options"}]}
//
// Every key is optional; an absent key calls no member, except "output", which for a page with
// boxes is "table" when absent. Inside "font" and "border" an absent key
// passes the value a new box has (0, empty text; no background). For each page the boxes are
// added in order with their members, then the page is written, then the boxes are cleared.
// Keys that only the other kind of document uses are checked and ignored.
#pragma once

#include "export/cli/HtmlExportCalls.h"
#include "export/cli/PageDocument.h"
#include "export/cli/SheetExportCalls.h"

#include <string>

namespace qof::exportcli {

// Makes the calls the description asks for, parsing its pages as it goes. Throws
// PageDescriptionError for a syntax error in a page, a wrong key, type or value and for a member
// that failed; calls made before the error stay made. Whatever the error, a syntax error anywhere
// in the text is the one thrown. Of a key given twice in one object the last one counts.
// HTML: per page the output ("table", "layer" or "none"), then "tags_after".
void runPageDescription(const PageDocument& description, HtmlExportCalls& calls);
// Workbook: per page InsertSheet("sheet", else the title, else "Sheet"; "page_number", else the
// page's position from 1; "sheet_options"), at the end SaveToFile(fileName, "save_options"). A
// false result throws PageDescriptionError with the object's Error.
void runWorkbookDescription(const PageDocument& description, SheetExportCalls& calls,
                            const std::u16string& fileName);

} // namespace qof::exportcli
