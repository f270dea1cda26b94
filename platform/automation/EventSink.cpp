#include "platform/automation/EventSink.h"

#include <new>

namespace qof::automation {

EventSink* EventSink::create(const IID& events, Handler handler) {
    return new EventSink(events, std::move(handler));
}

HRESULT EventSink::GetTypeInfoCount(UINT* count) {
    if (count == nullptr) {
        return E_POINTER;
    }
    *count = 0;
    return S_OK;
}

HRESULT EventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (info != nullptr) {
        *info = nullptr;
    }
    return DISP_E_BADINDEX;
}

HRESULT EventSink::GetIDsOfNames(REFIID, OLECHAR**, UINT count, LCID, DISPID* ids) {
    for (UINT i = 0; ids != nullptr && i < count; ++i) {
        ids[i] = DISPID_UNKNOWN;
    }
    return DISP_E_UNKNOWNNAME;
}

HRESULT EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result,
                          EXCEPINFO*, UINT*) {
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    if (result != nullptr) {
        VariantInit(result);
    }
    return m_handler(id, params != nullptr ? *params : none);
}

} // namespace qof::automation
