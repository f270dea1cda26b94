// The class object of one class of an in-process server. Class objects live as long as their
// server library stays loaded, so references do not govern their lifetime; LockServer keeps the
// library loaded.
#pragma once

#include "platform/automation/Interfaces.h"
#include "platform/automation/RefCount.h"
#include "platform/automation/TypeData.h"

namespace qof::automation {

// Makes a new object (apartment-bound to the calling thread) and queries it for `iid`.
using CreateFunction = HRESULT (*)(REFIID iid, void** object);

struct ClassEntry {
    const TypeData* type;
    CreateFunction create;
};

class ClassFactory final : public IClassFactory {
public:
    ClassFactory(const ClassEntry& entry, ObjectCounter& counter)
        : m_entry(entry), m_counter(counter) {}

    const ClassEntry& entry() const { return m_entry; }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return 2; }
    ULONG Release() override { return 1; }

    // Every request makes a new object; aggregation is refused.
    HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) override;
    HRESULT LockServer(int32_t lock) override;

private:
    const ClassEntry& m_entry;
    ObjectCounter& m_counter;
};

} // namespace qof::automation
