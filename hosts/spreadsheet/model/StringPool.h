// The texts of a workbook's cells, each distinct text kept once.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace qof::sheethost {

class StringPool {
public:
    std::uint32_t intern(std::string_view text);
    const std::string& text(std::uint32_t id) const { return m_texts[id]; }
    std::size_t size() const { return m_texts.size(); }

private:
    void grow();

    std::deque<std::string> m_texts;   // by id
    std::vector<std::size_t> m_hashes; // of each text, by id: growing rehashes no text
    // Open addressing: id + 1 of the text whose probe sequence passes here, 0 for a free slot;
    // a power of two in size, at most half full.
    std::vector<std::uint32_t> m_slots;
};

} // namespace qof::sheethost
