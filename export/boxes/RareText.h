// A string that most boxes leave empty (raw tag, extra style declarations): an empty one takes
// the room of a pointer, so that the boxes of a large page stay small and more of them share the
// cache. Reads as a const std::string; assigning an empty text frees what it held.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace qof::boxes {

class RareText {
public:
    RareText() = default;
    RareText(const RareText& other) { *this = other.str(); }
    RareText(RareText&&) noexcept = default;
    RareText& operator=(const RareText& other) { return *this = other.str(); }
    RareText& operator=(RareText&&) noexcept = default;
    RareText& operator=(std::string text) {
        if (text.empty()) {
            m_text.reset();
        } else if (m_text) {
            *m_text = std::move(text);
        } else {
            m_text = std::make_unique<std::string>(std::move(text));
        }
        return *this;
    }
    RareText& operator=(const char* text) { return *this = std::string(text); }

    const std::string& str() const { return m_text ? *m_text : none(); }
    operator const std::string&() const { return str(); } // NOLINT: reads as the string
    bool empty() const { return !m_text; }
    std::size_t size() const { return str().size(); }
    friend bool operator==(const RareText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const RareText& a, const char* b) { return a.str() == b; }

private:
    static const std::string& none() {
        static const std::string text;
        return text;
    }

    std::unique_ptr<std::string> m_text; // none: empty
};

} // namespace qof::boxes
