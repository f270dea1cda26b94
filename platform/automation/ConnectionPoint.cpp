#include "platform/automation/ConnectionPoint.h"

#include "platform/automation/ComObject.h"

#include <new>

namespace qof::automation {
namespace {

// Lists the one connection (or none) as it was when the enumerator was made.
class ConnectionEnumerator final : public ComObject<ConnectionEnumerator, IEnumConnections> {
public:
    ConnectionEnumerator(IUnknown* sink, DWORD cookie, ULONG position)
        : m_sink(sink), m_cookie(cookie), m_position(position) {
        if (m_sink != nullptr) {
            m_sink->AddRef();
        }
    }
    ~ConnectionEnumerator() {
        if (m_sink != nullptr) {
            m_sink->Release();
        }
    }
    bool answers(REFIID iid) const { return iid == IID_IEnumConnections; }

    HRESULT Next(ULONG count, CONNECTDATA* items, ULONG* fetched) override {
        if (items == nullptr && count > 0) {
            return E_POINTER;
        }
        ULONG given = 0;
        if (count > 0 && m_sink != nullptr && m_position == 0) {
            m_sink->AddRef();
            items[0] = {m_sink, m_cookie};
            given = 1;
            m_position = 1;
        }
        if (fetched != nullptr) {
            *fetched = given;
        }
        return given == count ? S_OK : S_FALSE;
    }
    HRESULT Skip(ULONG count) override {
        const bool available = m_sink != nullptr && m_position == 0;
        if (count > 0 && available) {
            m_position = 1;
        }
        return count == 0 || (count == 1 && available) ? S_OK : S_FALSE;
    }
    HRESULT Reset() override {
        m_position = 0;
        return S_OK;
    }
    HRESULT Clone(IEnumConnections** copy) override {
        if (copy == nullptr) {
            return E_POINTER;
        }
        *copy = new (std::nothrow) ConnectionEnumerator(m_sink, m_cookie, m_position);
        return *copy == nullptr ? E_OUTOFMEMORY : S_OK;
    }

private:
    IUnknown* m_sink;
    DWORD m_cookie;
    ULONG m_position;
};

} // namespace

ConnectionPoint::~ConnectionPoint() {
    if (m_sink != nullptr) {
        m_sink->Release();
    }
}

HRESULT ConnectionPoint::QueryInterface(REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    if (iid != IID_IUnknown && iid != IID_IConnectionPoint) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    *object = static_cast<IConnectionPoint*>(this);
    AddRef();
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* iid) {
    if (iid == nullptr) {
        return E_POINTER;
    }
    *iid = m_eventIid;
    return S_OK;
}

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
    if (container == nullptr) {
        return E_POINTER;
    }
    m_container.AddRef();
    *container = &m_container;
    return S_OK;
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (HRESULT hr = m_apartment.checkThread(); failed(hr)) {
        return hr;
    }
    if (sink == nullptr || cookie == nullptr) {
        return E_POINTER;
    }
    *cookie = 0;
    if (m_sink != nullptr) {
        return CONNECT_E_ADVISELIMIT;
    }
    void* events = nullptr;
    if (failed(sink->QueryInterface(m_eventIid, &events))) {
        return CONNECT_E_CANNOTCONNECT;
    }
    m_sink = static_cast<IDispatch*>(events);
    m_cookie = ++m_lastCookie;
    *cookie = m_cookie;
    return S_OK;
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
    if (HRESULT hr = m_apartment.checkThread(); failed(hr)) {
        return hr;
    }
    if (m_sink == nullptr || cookie != m_cookie) {
        return CONNECT_E_NOCONNECTION;
    }
    IDispatch* sink = m_sink;
    m_sink = nullptr;
    m_cookie = 0;
    sink->Release();
    return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** connections) {
    if (HRESULT hr = m_apartment.checkThread(); failed(hr)) {
        return hr;
    }
    if (connections == nullptr) {
        return E_POINTER;
    }
    *connections = new (std::nothrow) ConnectionEnumerator(m_sink, m_cookie, 0);
    return *connections == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT fireEvent(IDispatch* sink, DISPID id, VARIANT* reversedArgs, UINT count) {
    DISPPARAMS params{reversedArgs, nullptr, count, 0};
    return sink->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, nullptr, nullptr, nullptr);
}

} // namespace qof::automation
