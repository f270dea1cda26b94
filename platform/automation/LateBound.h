// Late-bound client calls: members reached by name through IDispatch, the way script clients do.
//
//   LateBound html = LateBound::create(u"QorvHTM.qvxHTML");
//   int id = html.call(u"AddBox", {0, 0, 100, 20}).toInt();
//   html.put(u"Text", {id}, u"Total");
//   std::u16string doc = html.get(u"Html").toString();
//
//   sheets.call(u"Add", {}, {{u"After", last}});   // named argument
//
// Failures throw AutomationError with the member's result code and error information.
#pragma once

#include "platform/automation/Activation.h"
#include "platform/automation/NameCache.h"
#include "platform/automation/TypeNameCache.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qof::automation {

class AutomationError : public std::runtime_error {
public:
    AutomationError(HRESULT code, std::u16string source, std::u16string description);
    HRESULT code() const { return m_code; }
    const std::u16string& source() const { return m_source; }
    const std::u16string& description() const { return m_description; }

private:
    HRESULT m_code;
    std::u16string m_source;
    std::u16string m_description;
};

// Keeps a sink connected to an object's connection point; disconnects on destruction.
class Connection {
public:
    Connection() = default;
    Connection(IConnectionPoint* point, DWORD cookie) : m_point(point), m_cookie(cookie) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept;
    Connection& operator=(Connection&& other) noexcept;
    ~Connection() { disconnect(); }

    DWORD cookie() const { return m_cookie; }
    void disconnect();

private:
    IConnectionPoint* m_point = nullptr;
    DWORD m_cookie = 0;
};

// An argument passed by its parameter name; matched case-blind by the object.
struct NamedArgument {
    std::u16string_view name;
    Variant value;
};

class LateBound {
public:
    LateBound() = default;
    // Adopts `object` (takes over the caller's reference).
    explicit LateBound(IDispatch* object) : m_object(object) {}
    LateBound(const LateBound& other);
    LateBound& operator=(const LateBound& other);
    LateBound(LateBound&& other) noexcept;
    LateBound& operator=(LateBound&& other) noexcept;
    ~LateBound();

    // Through the component registry.
    static LateBound create(std::u16string_view progId);
    // From a server library, without the registry.
    static LateBound createFromLibrary(const std::string& path, REFCLSID clsid);

    IDispatch* object() const { return m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    // Arguments in the member's parameter order; Variant::missing() skips an optional one.
    Variant call(std::u16string_view name, std::initializer_list<Variant> args = {});
    // Positional arguments first, then named ones in any order. Member and argument names are
    // resolved in one GetIDsOfNames call; an unknown argument name throws DISP_E_UNKNOWNNAME.
    Variant call(std::u16string_view name, std::initializer_list<Variant> args,
                 std::initializer_list<NamedArgument> named);
    Variant get(std::u16string_view name, std::initializer_list<Variant> args = {});
    void put(std::u16string_view name, std::initializer_list<Variant> args, const Variant& value);
    void put(std::u16string_view name, const Variant& value) { put(name, {}, value); }

    // Connects `sink` to the object's connection point for `events`.
    Connection connect(const IID& events, IUnknown* sink);

    DISPID idOf(std::u16string_view name);

private:
    Variant invoke(std::u16string_view name, WORD flags, std::initializer_list<Variant> args,
                   const Variant* assigned);
    Variant invokeId(DISPID id, WORD flags, DISPPARAMS& params, bool isPut);
    // Dispids of the named arguments of `member`, in the order given.
    std::vector<DISPID> namedIdsOf(std::u16string_view member,
                                   std::initializer_list<NamedArgument> named);

    IDispatch* m_object = nullptr;
    NameCache m_ids;
    // The member names of the object's type, for an object that shares them with its kind
    // (asked on the first call); names are then resolved there and not in m_ids.
    TypeNames* m_typeNames = nullptr;
    bool m_typeAsked = false;
};

// Throws AutomationError for a failed `hr`, with the thread's error information when there is.
void throwIfFailed(HRESULT hr);

} // namespace qof::automation
