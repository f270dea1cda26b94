#include "export/boxes/FontIndex.h"

namespace qof::boxes {

std::size_t FontIndex::hash(const FontKey& key) {
    std::uint64_t h = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key.FoldedName));
    h = (h ^ (std::uint64_t{static_cast<std::uint32_t>(key.FontSize)} << 32 |
              static_cast<std::uint32_t>(key.Color))) *
        0x9E3779B97F4A7C15u;
    h = (h ^ (h >> 29) ^
         (std::uint64_t{key.FontStyleSet} | std::uint64_t{key.HAlign} << 8 |
          std::uint64_t{key.VAlign} << 16)) *
        0xBF58476D1CE4E5B9u;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

std::size_t FontIndex::slotOf(const FontKey& key) const {
    const std::size_t mask = m_slots.size() - 1;
    std::size_t i = hash(key) & mask;
    while (m_slots[i] != 0 && !(m_entries[m_slots[i] - 1].key == key)) {
        i = (i + 1) & mask;
    }
    return i;
}

std::size_t FontIndex::find(const FontKey& key) const {
    if (m_slots.empty()) {
        return kNone;
    }
    const std::size_t slot = m_slots[slotOf(key)];
    return slot == 0 ? kNone : m_entries[slot - 1].position;
}

void FontIndex::add(const FontKey& key, std::size_t position) {
    if (2 * (m_entries.size() + 1) > m_slots.size()) {
        grow();
    }
    const std::size_t slot = slotOf(key);
    m_entries.push_back({key, position});
    m_slots[slot] = m_entries.size();
}

void FontIndex::grow() {
    m_slots.assign(m_slots.empty() ? 16 : 2 * m_slots.size(), 0);
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t entry = 0; entry < m_entries.size(); ++entry) {
        std::size_t i = hash(m_entries[entry].key) & mask;
        while (m_slots[i] != 0) {
            i = (i + 1) & mask;
        }
        m_slots[i] = entry + 1;
    }
}

} // namespace qof::boxes
