// A qorvexport page description parsed as JSON and checked in full, before any call is made from
// it; its values stay in the parser it owns. See PageDescription.h for what the keys mean.
#pragma once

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
    // The parser and its tape (PageDocumentTape.h); only the code that runs a description
    // reads it.
    struct Tape;

    explicit PageDocument(std::unique_ptr<Tape> tape);
    PageDocument(PageDocument&&) noexcept;
    PageDocument& operator=(PageDocument&&) noexcept;
    ~PageDocument();

    const Tape& tape() const { return *m_tape; }

private:
    std::unique_ptr<Tape> m_tape;
};

// Parses UTF-8 JSON text (a leading byte order mark is skipped). Throws PageDescriptionError
// with the line and column of a syntax error, or the number that is too large. An integer beyond
// 64 bits reads as a double. Text with kInputPadding spare bytes of capacity past its end
// (as readInput returns it) is parsed where it is; other text is copied once.
PageDocument parsePageDescription(const std::string& text);
// The same for text of which kInputPadding bytes past the end can be read when `padded` (as
// InputText gives it).
PageDocument parsePageDescription(std::string_view text, bool padded);

} // namespace qof::exportcli
