// Building blocks of COM objects: an atomic reference count, a server's count of live objects
// and locks, and the apartment rule.
#pragma once

#include "platform/automation/HResult.h"

#include <atomic>
#include <thread>

namespace qof::automation {

// Starts at one: the creator holds the first reference.
class RefCount {
public:
    ULONG add() { return m_count.fetch_add(1, std::memory_order_relaxed) + 1; }
    ULONG release() { return m_count.fetch_sub(1, std::memory_order_acq_rel) - 1; }
    // True when the one reference left is the caller's own (an owner that may reuse the object).
    bool isSole() const { return m_count.load(std::memory_order_acquire) == 1; }

private:
    std::atomic<ULONG> m_count{1};
};

// What a server's DllCanUnloadNow asks: live objects plus class-object locks.
class ObjectCounter {
public:
    void addObject() { m_objects.fetch_add(1); }
    void removeObject() { m_objects.fetch_sub(1); }
    void lock() { m_locks.fetch_add(1); }
    void unlock() { m_locks.fetch_sub(1); }
    bool isIdle() const { return m_objects.load() == 0 && m_locks.load() <= 0; }
    long objectCount() const { return m_objects.load(); }

private:
    std::atomic<long> m_objects{0};
    std::atomic<long> m_locks{0};
};

// Counts one object for the lifetime of its owner.
class CountedObject {
public:
    explicit CountedObject(ObjectCounter& counter) : m_counter(counter) { counter.addObject(); }
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;
    ~CountedObject() { m_counter.removeObject(); }

private:
    ObjectCounter& m_counter;
};

// An apartment object answers only on the thread that created it.
class ApartmentBound {
public:
    bool isOnOwnerThread() const { return std::this_thread::get_id() == m_owner; }
    HRESULT checkThread() const { return isOnOwnerThread() ? S_OK : RPC_E_WRONG_THREAD; }

private:
    std::thread::id m_owner = std::this_thread::get_id();
};

} // namespace qof::automation
