#include "export/boxes/RecordStore.h"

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
            m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockSize));
        }
        m_block = next;
        m_used = 0;
    }
    void* memory = m_blocks[m_block].get() + m_used;
    m_used += size;
    return memory;
}

} // namespace qof::boxes
