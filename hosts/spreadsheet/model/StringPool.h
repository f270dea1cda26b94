// The texts of a workbook's cells, each distinct text kept once.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>

namespace qof::sheethost {

class StringPool {
public:
    std::uint32_t intern(std::string_view text);
    const std::string& text(std::uint32_t id) const { return m_texts[id]; }
    std::size_t size() const { return m_texts.size(); }

private:
    std::deque<std::string> m_texts; // a deque keeps the addresses the index points into
    std::unordered_map<std::string_view, std::uint32_t> m_index;
};

} // namespace qof::sheethost
