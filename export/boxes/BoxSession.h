// The state an export object keeps around its writer: the writer itself and the box most
// recently added, which box members reach without a search. Shared by the HTML and the
// spreadsheet export state; owned by one export object and used on its thread. Strings are
// Windows-1252.
#pragma once

#include "export/boxes/TQorvObject.h"

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qof::boxes {

// A box id that names no box; what() is "Box N not found".
class BoxNotFound : public std::runtime_error {
public:
    explicit BoxNotFound(std::int32_t index);
};

// `current` when its id is `index`, else the writer's box with that id (boxes, then layers).
// Throws BoxNotFound when there is none.
TShp& findBox(TQorvObject& writer, TShp* current, std::int32_t index);

template <typename Writer> class BoxSession {
public:
    Writer& writer() { return m_writer; }
    const Writer& writer() const { return m_writer; }
    TShp* currentBox() const { return m_currentBox; }

    // The new box becomes the current box.
    TShp& addBox(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) {
        m_currentBox = &m_writer.AddBox(left, top, width, height);
        return *m_currentBox;
    }
    // Empties the writer's boxes (the font table stays); no current box afterwards.
    void clear() {
        m_writer.Clear();
        m_currentBox = nullptr;
    }
    TShp& box(std::int32_t index) { return findBox(m_writer, m_currentBox, index); }

    // The box's picture file and text; empty when it has none.
    std::string imageFile(std::int32_t index) {
        const TShp& b = box(index);
        return b.ImageInfo ? b.ImageInfo->ImageFile : std::string();
    }
    std::string text(std::int32_t index) {
        const TShp& b = box(index);
        return b.TextInfo ? b.TextInfo->Text : std::string();
    }

    // An empty font name becomes "Courier".
    void setFont(std::int32_t index, const std::string& fontName, std::int32_t fontSize,
                 const std::string& fontStyle, std::int32_t color, std::int32_t alignment,
                 bool wordWrap, std::int32_t angle) {
        TShp& b = box(index);
        m_writer.SetFont(b, fontName.empty() ? std::string("Courier") : fontName, fontSize,
                         fontStyle, color, alignment, wordWrap, angle);
    }
    void setBox(std::int32_t index, std::int32_t borderType, std::int32_t borderColor,
                std::int32_t borderStyle, std::int32_t borderWidth, std::int32_t backColor) {
        m_writer.SetBox(box(index), borderType, borderColor, borderStyle, borderWidth, backColor);
    }

private:
    Writer m_writer;
    TShp* m_currentBox = nullptr; // a box of m_writer, or none
};

} // namespace qof::boxes
