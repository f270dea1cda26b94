#include "export/boxes/RecordStore.h"

#include <cstdint>

namespace qof::boxes {

void RecordStore::rewind() {
    if (m_live == 0) {
        m_block = 0;
        m_used = 0;
    }
}

void* RecordStore::allocate(std::size_t size) {
    constexpr std::size_t align = alignof(std::max_align_t);
    m_used = (m_used + align - 1) / align * align;
    if (m_blocks.empty() || m_used + size > kBlockSize) {
        const std::size_t next = m_blocks.empty() ? 0 : m_block + 1;
        if (next == m_blocks.size()) {
            m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize + kLine));
        }
        m_block = next;
        m_used = 0;
    }
    // Blocks start on a cache line, so that records of a line's size or of half of it each fill
    // whole lines.
    const auto start = reinterpret_cast<std::uintptr_t>(m_blocks[m_block].get());
    std::byte* base = m_blocks[m_block].get() + ((kLine - start % kLine) % kLine);
    void* memory = base + m_used;
    m_used += size;
    return memory;
}

} // namespace qof::boxes
