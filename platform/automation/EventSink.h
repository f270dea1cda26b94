// A client's event sink: an IDispatch that hands every event call to a C++ function. By-reference
// arguments (VT_BYREF) can be written through, as with OnProgress's Cancel.
#pragma once

#include "platform/automation/ComObject.h"
#include "platform/automation/Interfaces.h"

#include <functional>

namespace qof::automation {

class EventSink final : public ComObject<EventSink, IDispatch> {
public:
    // `params` as the source passed them: last argument first.
    using Handler = std::function<HRESULT(DISPID id, DISPPARAMS& params)>;

    // Returns a sink with one reference, answering QueryInterface for `events` and IDispatch.
    static EventSink* create(const IID& events, Handler handler);

    bool answers(REFIID iid) const { return iid == IID_IDispatch || iid == m_events; }

    HRESULT GetTypeInfoCount(UINT* count) override;
    HRESULT GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    HRESULT GetIDsOfNames(REFIID iid, OLECHAR** names, UINT count, LCID lcid, DISPID* ids) override;
    HRESULT Invoke(DISPID id, REFIID iid, LCID lcid, WORD flags, DISPPARAMS* params,
                   VARIANT* result, EXCEPINFO* exception, UINT* argError) override;

private:
    EventSink(const IID& events, Handler handler)
        : m_events(events), m_handler(std::move(handler)) {}

    const IID m_events;
    Handler m_handler;
};

} // namespace qof::automation
