#include "hosts/spreadsheet/model/StyleTable.h"

namespace qof::sheethost {

StyleTable::StyleTable() {
    intern(CellStyle{});
}

StyleTable::Memo& StyleTable::memoOf(std::uint32_t from, const StyleChange& change) {
    if (!m_memo) {
        m_memo = std::make_unique<std::array<Memo, kMemoSlots>>();
    }
    std::uint64_t h = change.value * 0x9e3779b97f4a7c15ULL;
    h ^= (std::uint64_t{from} << 16) ^ (static_cast<std::uint64_t>(change.property) << 8) ^
         change.part;
    for (const char c : change.text) {
        h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    }
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ULL;
    h ^= h >> 32;
    return (*m_memo)[h & (kMemoSlots - 1)];
}

std::uint32_t StyleTable::intern(const CellStyle& style) {
    const auto found = m_index.find(style);
    if (found != m_index.end()) {
        return found->second;
    }
    const auto id = static_cast<std::uint32_t>(m_styles.size());
    m_styles.push_back(style);
    m_index.emplace(style, id);
    return id;
}

} // namespace qof::sheethost
