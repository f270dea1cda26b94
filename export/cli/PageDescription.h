// The JSON page description of qorvexport, run as calls of the HTML export object:
//
//   {"title", "generator", "doctype", "body",
//    "pages": [{"boxes": [{"left", "top", "width", "height", "text", "image", "tag",
//                          "properties", "font": {"name", "size", "style", "color",
//                          "alignment", "wordwrap", "angle"},
//                          "border": {"type", "color", "style", "width"}, "backcolor"}],
//               "output": "table" | "layer" | "none", "properties", "class", "tags_after"}]}
//
// Every key is optional; an absent key calls no member. Inside "font" and "border" an absent key
// passes the value a new box has (0, empty text; no background). For each page the boxes are
// added in order with their members, then the output is written, then "tags_after" is inserted,
// then the boxes are cleared.
#pragma once

#include "export/cli/HtmlExportCalls.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace qof::exportcli {

// A description the calls cannot be made from; place() names the key, as in
// "pages[1].boxes[3].font.size" (empty for the document as a whole).
class PageDescriptionError : public std::runtime_error {
public:
    PageDescriptionError(std::string place, const std::string& message)
        : std::runtime_error(place.empty() ? message : place + ": " + message),
          m_place(std::move(place)) {}
    const std::string& place() const { return m_place; }

private:
    std::string m_place;
};

// Makes the calls the description asks for. Throws PageDescriptionError for a wrong key, type
// or value and for a member that failed; calls made before the error stay made.
void runPageDescription(const nlohmann::json& description, HtmlExportCalls& calls);

// Parses UTF-8 JSON text; throws PageDescriptionError with the line and column of a syntax error
// (or the number that is too large).
nlohmann::json parsePageDescription(const std::string& text);

} // namespace qof::exportcli
