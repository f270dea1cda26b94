// A text that many records hold alike (the font name of the boxes of a page): each record keeps a
// reference to one copy in a SharedTextTable, which must outlive the records, so that a record
// spends the room of a pointer on it. Reads as a const std::string.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qof::boxes {

class SharedText {
public:
    SharedText() = default; // the empty text

    const std::string& str() const { return m_entry ? m_entry->first : none(); }
    operator const std::string&() const { return str(); } // NOLINT: reads as the string
    bool empty() const { return m_entry == nullptr; }
    std::size_t size() const { return str().size(); }
    // The text folded as foldCaseUtf8 folds it, one copy per table for all texts that fold
    // alike: two texts of one table are equal without regard to case exactly when their folded
    // pointers are. The empty text folds to nullptr.
    const std::string* folded() const { return m_entry ? m_entry->second : nullptr; }

    friend bool operator==(const SharedText& a, const std::string& b) { return a.str() == b; }
    friend bool operator==(const SharedText& a, const char* b) { return a.str() == b; }

private:
    friend class SharedTextTable;
    using Entry = std::pair<const std::string, const std::string*>; // text, folded
    explicit SharedText(const Entry* entry) : m_entry(entry) {}
    static const std::string& none() {
        static const std::string text;
        return text;
    }

    const Entry* m_entry = nullptr; // none: empty
};

// The copies SharedText refers to; a text once shared stays until the table goes.
class SharedTextTable {
public:
    SharedText share(std::string_view text);

private:
    std::unordered_map<std::string, const std::string*> m_texts; // text -> folded
    std::unordered_set<std::string> m_folded;
    const SharedText::Entry* m_last = nullptr; // the text shared last: pages repeat one name
};

} // namespace qof::boxes
