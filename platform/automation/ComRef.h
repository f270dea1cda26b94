// A counted reference to a COM interface: AddRef on taking it, Release when it goes.
#pragma once

#include "platform/automation/Interfaces.h"

namespace qof::automation {

template <typename Interface> class ComRef {
public:
    explicit ComRef(Interface* object) : m_object(object) {
        if (m_object != nullptr) {
            m_object->AddRef();
        }
    }
    ~ComRef() {
        if (m_object != nullptr) {
            m_object->Release();
        }
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* get() const { return m_object; }

private:
    Interface* m_object;
};

} // namespace qof::automation
