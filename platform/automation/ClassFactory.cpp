#include "platform/automation/ClassFactory.h"

namespace qof::automation {

HRESULT ClassFactory::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (iid != IID_IUnknown && iid != IID_IClassFactory) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IClassFactory*>(this);
    return S_OK;
}

HRESULT ClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (outer != nullptr) {
        return CLASS_E_NOAGGREGATION;
    }
    return m_entry.create(iid, object);
}

HRESULT ClassFactory::LockServer(int32_t lock) {
    if (lock) {
        m_counter.lock();
    } else {
        m_counter.unlock();
    }
    return S_OK;
}

} // namespace qof::automation
