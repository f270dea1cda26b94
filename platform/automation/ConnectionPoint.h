// A connection point that takes one event sink at a time. It lives inside its container object
// and shares the container's reference count. Apartment-bound like its container.
#pragma once

#include "platform/automation/Interfaces.h"
#include "platform/automation/RefCount.h"

namespace qof::automation {

class ConnectionPoint final : public IConnectionPoint {
public:
    ConnectionPoint(IConnectionPointContainer& container, const IID& eventIid,
                    const ApartmentBound& apartment)
        : m_container(container), m_eventIid(eventIid), m_apartment(apartment) {}
    ConnectionPoint(const ConnectionPoint&) = delete;
    ConnectionPoint& operator=(const ConnectionPoint&) = delete;
    ~ConnectionPoint();

    const IID& eventIid() const { return m_eventIid; }
    // The connected sink, queried for the event interface; null when none.
    IDispatch* sink() const { return m_sink; }

    HRESULT QueryInterface(REFIID iid, void** object) override;
    ULONG AddRef() override { return m_container.AddRef(); }
    ULONG Release() override { return m_container.Release(); }

    HRESULT GetConnectionInterface(IID* iid) override;
    HRESULT GetConnectionPointContainer(IConnectionPointContainer** container) override;
    // A second sink is refused with CONNECT_E_ADVISELIMIT while one is connected.
    HRESULT Advise(IUnknown* sink, DWORD* cookie) override;
    HRESULT Unadvise(DWORD cookie) override;
    HRESULT EnumConnections(IEnumConnections** connections) override;

private:
    IConnectionPointContainer& m_container;
    const IID m_eventIid;
    const ApartmentBound& m_apartment;
    IDispatch* m_sink = nullptr;
    DWORD m_cookie = 0;
    // Cookies are never reused, so a stale cookie never names a later connection.
    DWORD m_lastCookie = 0;
};

// Calls member `id` of `sink` as a method; `reversedArgs` is DISPPARAMS order (last first).
HRESULT fireEvent(IDispatch* sink, DISPID id, VARIANT* reversedArgs, UINT count);

} // namespace qof::automation
