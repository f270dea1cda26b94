// The four IDispatch members of a dual interface, served from its type table. The object derives
// from DualDispatch<ITS_INTERFACE> and keeps the apartment rule for every dispatch call.
#pragma once

#include "platform/automation/TypeDispatch.h"
#include "platform/automation/TypeInfoObject.h"

namespace qof::automation {

template <typename Interface> class DualDispatch : public Interface {
public:
    HRESULT GetTypeInfoCount(UINT* count) override {
        if (count == nullptr) {
            return E_POINTER;
        }
        *count = 1;
        return S_OK;
    }

    HRESULT GetTypeInfo(UINT index, LCID, ITypeInfo** info) override {
        if (info == nullptr) {
            return E_POINTER;
        }
        *info = nullptr;
        if (index != 0) {
            return DISP_E_BADINDEX;
        }
        return createTypeInfo(m_dispatch.type(), m_counter, info);
    }

    HRESULT GetIDsOfNames(REFIID iid, OLECHAR** names, UINT count, LCID, DISPID* ids) override {
        if (HRESULT hr = m_apartment.checkThread(); failed(hr)) {
            return hr;
        }
        if (iid != IID_NULL) {
            return DISP_E_UNKNOWNINTERFACE;
        }
        return m_dispatch.getIDsOfNames(names, count, ids);
    }

    HRESULT Invoke(DISPID id, REFIID iid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                   EXCEPINFO* exception, UINT* argError) override {
        if (HRESULT hr = m_apartment.checkThread(); failed(hr)) {
            return hr;
        }
        if (iid != IID_NULL) {
            return DISP_E_UNKNOWNINTERFACE;
        }
        return m_dispatch.invoke(static_cast<Interface*>(this), id, flags, params, result,
                                 exception, argError);
    }

protected:
    DualDispatch(const TypeDispatch& dispatch, ObjectCounter* counter,
                 const ApartmentBound& apartment)
        : m_dispatch(dispatch), m_counter(counter), m_apartment(apartment) {}

private:
    const TypeDispatch& m_dispatch;
    ObjectCounter* m_counter;
    const ApartmentBound& m_apartment;
};

} // namespace qof::automation
