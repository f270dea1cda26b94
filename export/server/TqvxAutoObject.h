// What the export objects share: reference counting, interfaces, the class's event connection
// point, the apartment rule, the failure handler of every member, the progress relay and the
// UTF-16 / Windows-1252 boundary. Derived supplies the members of Interface; its writer, current
// box and box lookup are a boxes::BoxSession.
#pragma once

#include "export/boxes/TQorvObject.h"
#include "export/server/QorvHTMServer.h"
#include "platform/automation/ComRef.h"
#include "platform/automation/ConnectionPoint.h"
#include "platform/automation/DualDispatch.h"

#include <new>
#include <span>
#include <stdexcept>
#include <string>

namespace qof::server {

using automation::REFIID;

// A failure carrying the result of a failed COM call.
class ComFailure : public std::runtime_error {
public:
    ComFailure(automation::HRESULT code, const std::string& message)
        : std::runtime_error(message), m_code(code) {}
    automation::HRESULT code() const { return m_code; }

private:
    automation::HRESULT m_code;
};

// Strings cross the interface as UTF-16 and are Windows-1252 inside; characters the code page
// lacks become "?".
std::string toAnsi(automation::BSTR text);
automation::BSTR toBstr(const std::string& ansi);
// Box texts and font names are UTF-8 inside and keep every character.
std::string toUtf8(automation::BSTR text);
automation::BSTR utf8ToBstr(const std::string& utf8);
// The parts one after another, without joining them first.
automation::BSTR toBstr(std::span<const std::string_view> parts);

// The failure handler's result for the exception being handled: E_UNEXPECTED (or a
// ComFailure's code) with error information whose source is `progId`. Call it only inside a catch
// block.
automation::HRESULT currentFailure(const std::u16string& progId);

// Runs `work` inside the failure handler. A template, so that a member's call allocates nothing.
template <typename Work> automation::HRESULT runGuarded(const std::u16string& progId, Work&& work) {
    try {
        work();
        return automation::S_OK;
    } catch (...) {
        return currentFailure(progId);
    }
}

template <typename Derived, typename Interface>
class TqvxAutoObject : public automation::DualDispatch<Interface>,
                       public automation::IConnectionPointContainer,
                       public automation::ISupportErrorInfo {
public:
    TqvxAutoObject(const automation::TypeData& cls, const automation::TypeDispatch& dispatch)
        : automation::DualDispatch<Interface>(dispatch, &server().counter(), m_apartment),
          m_class(cls), m_progId(server().progId(cls)),
          m_point(*this, cls.defaultSource->guid, m_apartment) {}
    TqvxAutoObject(const TqvxAutoObject&) = delete;
    TqvxAutoObject& operator=(const TqvxAutoObject&) = delete;

    automation::HRESULT QueryInterface(REFIID iid, void** object) override {
        using namespace automation;
        if (object == nullptr) {
            return E_POINTER;
        }
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == m_class.defaultInterface->guid) {
            *object = static_cast<Interface*>(this);
        } else if (iid == IID_IConnectionPointContainer) {
            *object = static_cast<IConnectionPointContainer*>(this);
        } else if (iid == IID_ISupportErrorInfo) {
            *object = static_cast<ISupportErrorInfo*>(this);
        } else {
            *object = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    automation::ULONG AddRef() override { return m_refs.add(); }
    automation::ULONG Release() override {
        const automation::ULONG left = m_refs.release();
        if (left == 0) {
            delete static_cast<Derived*>(this);
        }
        return left;
    }

    automation::HRESULT EnumConnectionPoints(automation::IEnumConnectionPoints** points) override {
        if (points != nullptr) {
            *points = nullptr;
        }
        return automation::E_NOTIMPL;
    }
    automation::HRESULT FindConnectionPoint(REFIID iid,
                                            automation::IConnectionPoint** point) override {
        if (point == nullptr) {
            return automation::E_POINTER;
        }
        *point = nullptr;
        if (iid != m_point.eventIid()) {
            return automation::CONNECT_E_NOCONNECTION;
        }
        m_point.AddRef();
        *point = &m_point;
        return automation::S_OK;
    }
    automation::HRESULT InterfaceSupportsErrorInfo(REFIID iid) override {
        return iid == m_class.defaultInterface->guid ? automation::S_OK : automation::S_FALSE;
    }

protected:
    ~TqvxAutoObject() = default;

    // The member's work, on the creating thread only, inside the failure handler. A call that
    // an event handler makes while a member runs is refused: the running member may be walking
    // the very boxes it would change. The object holds itself alive while a member runs, so a
    // handler that drops the client's last reference cannot delete it mid-call.
    template <typename Work> automation::HRESULT member(Work&& work) {
        if (automation::HRESULT hr = m_apartment.checkThread(); automation::failed(hr)) {
            return hr;
        }
        if (m_inMember) {
            return runGuarded(m_progId, [] { throw std::runtime_error(kBusyMessage); });
        }
        AddRef();
        m_inMember = true;
        const automation::HRESULT hr = runGuarded(m_progId, work);
        m_inMember = false;
        Release();
        return hr;
    }
    // The same for a member that calls nothing outside the object (no event, no client object),
    // so that nothing can call in or drop the object while it runs: it is refused while another
    // member runs, and needs neither the busy mark nor the reference it holds. The box members,
    // called for every box of a page, take this way.
    template <typename Work> automation::HRESULT localMember(Work&& work) {
        if (automation::HRESULT hr = m_apartment.checkThread(); automation::failed(hr)) {
            return hr;
        }
        if (m_inMember) {
            return runGuarded(m_progId, [] { throw std::runtime_error(kBusyMessage); });
        }
        return runGuarded(m_progId, work);
    }
    // A string result: emptied before the work, so that a failed call returns empty.
    template <typename Work>
    automation::HRESULT stringMember(automation::BSTR* result, Work&& work) {
        if (result == nullptr) {
            return automation::E_POINTER;
        }
        *result = nullptr;
        return member([&] { *result = toBstr(work()); });
    }
    // The same for a UTF-8 result.
    template <typename Work> automation::HRESULT utf8Member(automation::BSTR* result, Work&& work) {
        if (result == nullptr) {
            return automation::E_POINTER;
        }
        *result = nullptr;
        return member([&] { *result = utf8ToBstr(work()); });
    }

    // Calls the sink's OnProgress(Count, Value, Cancel by reference); the sink's Cancel goes
    // back to the writer.
    void RelayProgress(int32_t Count, int32_t Value, bool& Cancel);
    // Points the writer's OnProgress at RelayProgress.
    void relayProgressOf(boxes::TQorvObject& writer) {
        writer.OnProgress = [this](boxes::TQorvObject&, int32_t Count, int32_t Value,
                                   bool& Cancel) { RelayProgress(Count, Value, Cancel); };
    }
    // The same while a sink is connected; without one the writer gets no callback, so that a run
    // nobody watches skips the call per element (and the table output's extra pass that readies
    // every box for a handler). Called before each run: a sink can only connect between members
    // or from inside a handler, which a run without a sink never calls.
    void relayProgressWhileConnected(boxes::TQorvObject& writer) {
        if (m_point.sink() != nullptr) {
            relayProgressOf(writer);
        } else {
            writer.OnProgress = nullptr;
        }
    }

public:
    // The class object's instance creation: a new Derived queried for `iid`. Derived makes
    // TqvxAutoObject a friend, so that only this creates it.
    static automation::HRESULT create(REFIID iid, void** object) {
        auto* created = new (std::nothrow) Derived;
        if (created == nullptr) {
            return automation::E_OUTOFMEMORY;
        }
        const automation::HRESULT hr = created->QueryInterface(iid, object);
        created->Release();
        return hr;
    }

private:
    static constexpr const char* kBusyMessage =
        "The object is busy: a call made while one of its members runs cannot be served";

    bool m_inMember = false;
    automation::RefCount m_refs;
    automation::CountedObject m_counted{server().counter()};
    automation::ApartmentBound m_apartment;
    const automation::TypeData& m_class;
    const std::u16string m_progId;
    automation::ConnectionPoint m_point;
};

// Fires OnProgress on `sink`; a failed call becomes a ComFailure.
void fireProgress(automation::IDispatch* sink, int32_t Count, int32_t Value, bool& Cancel);

template <typename Derived, typename Interface>
void TqvxAutoObject<Derived, Interface>::RelayProgress(int32_t Count, int32_t Value, bool& Cancel) {
    if (m_point.sink() != nullptr) {
        // The sink may disconnect itself inside the call; keep it alive until the call returns.
        automation::ComRef<automation::IDispatch> sink(m_point.sink());
        fireProgress(sink.get(), Count, Value, Cancel);
    }
}

} // namespace qof::server
