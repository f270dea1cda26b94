// Reference counting and QueryInterface for a heap object that implements one interface.
// Derived declares `bool answers(REFIID) const` for the identifiers beyond IUnknown it answers.
#pragma once

#include "platform/automation/Interfaces.h"
#include "platform/automation/RefCount.h"

namespace qof::automation {

template <typename Derived, typename Interface> class ComObject : public Interface {
public:
    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) {
            return E_POINTER;
        }
        if (iid != IID_IUnknown && !static_cast<const Derived*>(this)->answers(iid)) {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return m_refs.add(); }
    ULONG Release() override {
        const ULONG left = m_refs.release();
        if (left == 0) {
            delete static_cast<Derived*>(this);
        }
        return left;
    }

protected:
    ComObject() = default;
    ~ComObject() = default;

private:
    RefCount m_refs;
};

} // namespace qof::automation
