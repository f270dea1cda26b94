// Storage for the records of one writer's boxes (boxes and their text records), handed out in
// order from large blocks, so that the boxes of a page lie side by side in the order they were
// added and every pass over a large page reads memory in sequence. Owned by one TQorvObject and
// used on its thread.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace qof::boxes {

class RecordStore;

// Deletes a record made with new, or ends the life of one held by a RecordStore (which keeps its
// memory). Converts from std::default_delete, so that a record of std::make_unique can be
// assigned.
template <typename T> class RecordDeleter {
public:
    RecordDeleter() = default;
    RecordDeleter(std::default_delete<T>) {} // NOLINT: implicit on purpose
    explicit RecordDeleter(RecordStore* store) : m_store(store) {}
    void operator()(T* record) const;
    // The store the record came from; none for a record made with new.
    RecordStore* store() const { return m_store; }

private:
    RecordStore* m_store = nullptr; // none: the record was made with new
};

template <typename T> using RecordPtr = std::unique_ptr<T, RecordDeleter<T>>;

class RecordStore {
public:
    RecordStore() = default;
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;

    template <typename T, typename... Args> RecordPtr<T> make(Args&&... args) {
        static_assert(sizeof(T) <= kBlockSize && alignof(T) <= alignof(std::max_align_t));
        void* memory = allocate(sizeof(T));
        T* record = new (memory) T(std::forward<Args>(args)...);
        ++m_live;
        return RecordPtr<T>(record, RecordDeleter<T>(this));
    }
    // Hands out the blocks again from the start once every record is gone; while some record
    // lives, its memory stays taken and new records follow the last one.
    void rewind();

private:
    template <typename T> friend class RecordDeleter;
    static constexpr std::size_t kBlockSize = std::size_t{64} * 1024; // bytes
    static constexpr std::size_t kLine = 64;                          // bytes of a cache line

    void* allocate(std::size_t size);

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    std::size_t m_block = 0; // block in use, when there is one
    std::size_t m_used = 0;  // bytes of it handed out
    std::size_t m_live = 0;  // records not yet destroyed
};

template <typename T> void RecordDeleter<T>::operator()(T* record) const {
    if (m_store == nullptr) {
        delete record;
    } else {
        record->~T();
        --m_store->m_live;
    }
}

} // namespace qof::boxes
