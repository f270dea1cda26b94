#include "hosts/spreadsheet/model/StringPool.h"

#include <functional>

namespace qof::sheethost {

std::uint32_t StringPool::intern(std::string_view text) {
    if (m_slots.empty()) {
        m_slots.assign(64, 0);
    }
    const std::size_t hash = std::hash<std::string_view>{}(text);
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash & mask;
    while (const std::uint32_t slot = m_slots[i]) {
        if (m_hashes[slot - 1] == hash && m_texts[slot - 1] == text) {
            return slot - 1;
        }
        i = (i + 1) & mask;
    }
    const auto id = static_cast<std::uint32_t>(m_texts.size());
    m_texts.emplace_back(text);
    m_hashes.push_back(hash);
    m_slots[i] = id + 1;
    if (m_texts.size() * 2 > m_slots.size()) {
        grow();
    }
    return id;
}

void StringPool::grow() {
    std::vector<std::uint32_t> slots(m_slots.size() * 2, 0);
    const std::size_t mask = slots.size() - 1;
    for (std::uint32_t id = 0; id < m_texts.size(); ++id) {
        std::size_t i = m_hashes[id] & mask;
        while (slots[i] != 0) {
            i = (i + 1) & mask;
        }
        slots[i] = id + 1;
    }
    m_slots = std::move(slots);
}

} // namespace qof::sheethost
