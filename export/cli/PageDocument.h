// A qorvexport page description: JSON text whose document keys are parsed before any call is made
// from it, and whose pages are parsed piece by piece as their calls are made (see
// PageDocumentPieces.h). See PageDescription.h for what the keys mean.
#pragma once

#include "export/cli/InputFile.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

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

class PageDocument {
public:
    // The text, its parsers and the document's keys (PageDocumentPieces.h); only the code that
    // runs a description reads it.
    struct Pieces;

    PageDocument(std::unique_ptr<std::string> text, std::unique_ptr<Pieces> pieces);
    PageDocument(PageDocument&&) noexcept;
    PageDocument& operator=(PageDocument&&) noexcept;
    ~PageDocument();

    const Pieces& pieces() const { return *m_pieces; }

private:
    std::unique_ptr<std::string> m_text; // the text, when the document holds it
    std::unique_ptr<Pieces> m_pieces;
};

// Reads UTF-8 JSON text (a leading byte order mark is skipped): its structure, and the document's
// keys. Throws PageDescriptionError with the line and column of a syntax error, or the number that
// is too large; an error in a page is thrown when the page is run (see runPageDescription). An
// integer beyond 64 bits reads as a double. The document holds a copy of `text`.
PageDocument parsePageDescription(const std::string& text);
// The same for the text of `input`, which the document reads until it goes; the pages of a mapped
// file are handed back to the system as they are read.
PageDocument parsePageDescription(const InputText& input);

} // namespace qof::exportcli
