#include "platform/automation/LateBound.h"

#include "platform/automation/AsciiText.h"
#include "platform/automation/ErrorInfo.h"
#include "platform/text/Windows1252.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace qof::automation {
namespace {

std::string messageFor(HRESULT code, const std::u16string& description) {
    std::string text = formatResult(code);
    text += ": ";
    text += description.empty() ? resultText(code) : text::utf16ToUtf8(description);
    return text;
}

// Copies `n` (below 64) units as two blocks of a fixed size that overlap in the middle: a few
// vector moves, where a copy of a length known only at run time costs more to start than the
// handful of units of a member name take.
template <std::size_t Block> void copyOverlapping(OLECHAR* to, const OLECHAR* from, std::size_t n) {
    std::memcpy(to, from, Block * sizeof(OLECHAR));
    std::memcpy(to + n - Block, from + n - Block, Block * sizeof(OLECHAR));
}

void copyShort(OLECHAR* to, const OLECHAR* from, std::size_t n) {
    if (n >= 32) {
        copyOverlapping<32>(to, from, n);
    } else if (n >= 16) {
        copyOverlapping<16>(to, from, n);
    } else if (n >= 8) {
        copyOverlapping<8>(to, from, n);
    } else if (n >= 4) {
        copyOverlapping<4>(to, from, n);
    } else {
        for (std::size_t i = 0; i < n; ++i) {
            to[i] = from[i];
        }
    }
}

std::u16string takeBstr(BSTR& text) {
    std::u16string copy(bstrView(text));
    SysFreeString(text);
    text = nullptr;
    return copy;
}

} // namespace

AutomationError::AutomationError(HRESULT code, std::u16string source, std::u16string description)
    : std::runtime_error(messageFor(code, description)), m_code(code), m_source(std::move(source)),
      m_description(std::move(description)) {}

void throwIfFailed(HRESULT hr) {
    if (succeeded(hr)) {
        return;
    }
    IErrorInfo* info = nullptr;
    std::u16string source;
    std::u16string description;
    if (GetErrorInfo(0, &info) == S_OK) {
        BSTR text = nullptr;
        info->GetSource(&text);
        source = takeBstr(text);
        info->GetDescription(&text);
        description = takeBstr(text);
        info->Release();
    }
    throw AutomationError(hr, std::move(source), std::move(description));
}

Connection::Connection(Connection&& other) noexcept
    : m_point(other.m_point), m_cookie(other.m_cookie) {
    other.m_point = nullptr;
}

Connection& Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        disconnect();
        m_point = other.m_point;
        m_cookie = other.m_cookie;
        other.m_point = nullptr;
    }
    return *this;
}

void Connection::disconnect() {
    if (m_point != nullptr) {
        m_point->Unadvise(m_cookie);
        m_point->Release();
        m_point = nullptr;
    }
}

LateBound::LateBound(const LateBound& other)
    : m_object(other.m_object), m_ids(other.m_ids), m_typeNames(other.m_typeNames),
      m_typeAsked(other.m_typeAsked) {
    if (m_object != nullptr) {
        m_object->AddRef();
    }
}

LateBound& LateBound::operator=(const LateBound& other) {
    LateBound copy(other);
    *this = std::move(copy);
    return *this;
}

LateBound::LateBound(LateBound&& other) noexcept
    : m_object(other.m_object), m_ids(std::move(other.m_ids)), m_typeNames(other.m_typeNames),
      m_typeAsked(other.m_typeAsked) {
    other.m_object = nullptr;
    other.m_typeAsked = false;
}

LateBound& LateBound::operator=(LateBound&& other) noexcept {
    if (this != &other) {
        if (m_object != nullptr) {
            m_object->Release();
        }
        m_object = other.m_object;
        m_ids = std::move(other.m_ids);
        m_typeNames = other.m_typeNames;
        m_typeAsked = other.m_typeAsked;
        other.m_object = nullptr;
        other.m_typeAsked = false;
    }
    return *this;
}

LateBound::~LateBound() {
    if (m_object != nullptr) {
        m_object->Release();
    }
}

LateBound LateBound::create(std::u16string_view progId) {
    const std::u16string name(progId);
    CLSID clsid;
    throwIfFailed(CLSIDFromProgID(name.c_str(), &clsid));
    void* object = nullptr;
    throwIfFailed(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &object));
    return LateBound(static_cast<IDispatch*>(object));
}

LateBound LateBound::createFromLibrary(const std::string& path, REFCLSID clsid) {
    IClassFactory* factory = nullptr;
    throwIfFailed(getClassObjectFromLibrary(path, clsid, IID_IClassFactory,
                                            reinterpret_cast<void**>(&factory)));
    void* object = nullptr;
    const HRESULT hr = factory->CreateInstance(nullptr, IID_IDispatch, &object);
    factory->Release();
    throwIfFailed(hr);
    return LateBound(static_cast<IDispatch*>(object));
}

DISPID LateBound::idOf(std::u16string_view name) {
    if (m_object == nullptr) {
        throw AutomationError(E_POINTER, {}, {});
    }
    if (!m_typeAsked) {
        m_typeNames = typeNamesOf(m_object);
        m_typeAsked = true;
    }
    if (const DISPID* cached = m_typeNames ? m_typeNames->find(name) : m_ids.member(name)) {
        return *cached;
    }
    // The object takes a NUL-terminated name; a short one is terminated on the stack.
    constexpr std::size_t kShort = 64;
    std::array<OLECHAR, kShort> buffer;
    std::u16string longName;
    OLECHAR* text = buffer.data();
    if (name.size() < kShort) {
        copyShort(buffer.data(), name.data(), name.size());
        buffer[name.size()] = u'\0';
    } else {
        longName = name;
        text = longName.data();
    }
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = m_object->GetIDsOfNames(IID_NULL, &text, 1, 0, &id);
    if (failed(hr)) {
        throw AutomationError(hr, {}, u"Unknown member " + std::u16string(name));
    }
    if (m_typeNames != nullptr) {
        m_typeNames->add(name, id);
    } else {
        m_ids.addMember(name, id);
    }
    return id;
}

std::vector<DISPID> LateBound::namedIdsOf(std::u16string_view member,
                                          std::initializer_list<NamedArgument> named) {
    if (m_object == nullptr) {
        throw AutomationError(E_POINTER, {}, {});
    }
    bool cached = m_ids.member(member) != nullptr;
    for (const NamedArgument& a : named) {
        cached = cached && m_ids.argument(member, a.name) != nullptr;
    }
    if (!cached) {
        std::vector<std::u16string> texts;
        texts.emplace_back(member);
        for (const NamedArgument& a : named) {
            texts.emplace_back(a.name);
        }
        std::vector<OLECHAR*> names;
        for (std::u16string& t : texts) {
            names.push_back(t.data());
        }
        std::vector<DISPID> ids(names.size(), DISPID_UNKNOWN);
        const HRESULT hr = m_object->GetIDsOfNames(IID_NULL, names.data(),
                                                   static_cast<UINT>(names.size()), 0, ids.data());
        if (ids[0] == DISPID_UNKNOWN) {
            throw AutomationError(failed(hr) ? hr : DISP_E_UNKNOWNNAME, {},
                                  u"Unknown member " + texts[0]);
        }
        m_ids.rememberMember(member, ids[0]);
        for (size_t i = 1; i < ids.size(); ++i) {
            if (ids[i] == DISPID_UNKNOWN) {
                throw AutomationError(DISP_E_UNKNOWNNAME, {},
                                      u"Unknown argument " + texts[i] + u" of " + texts[0]);
            }
            m_ids.rememberArgument(member, texts[i], ids[i]);
        }
    }
    std::vector<DISPID> result;
    for (const NamedArgument& a : named) {
        result.push_back(*m_ids.argument(member, a.name));
    }
    return result;
}

Variant LateBound::invoke(std::u16string_view name, WORD flags, std::initializer_list<Variant> args,
                          const Variant* assigned) {
    const DISPID id = idOf(name);
    // Shallow copies: the caller's Variants keep ownership; Invoke reads them only. Calls of a
    // few arguments, the usual ones, need no allocation.
    constexpr size_t kInline = 8;
    std::array<VARIANT, kInline> fixed;
    std::vector<VARIANT> large;
    const size_t count = args.size() + (assigned != nullptr ? 1 : 0);
    VARIANT* reversed = fixed.data();
    if (count > kInline) {
        large.resize(count);
        reversed = large.data();
    }
    size_t n = 0;
    if (assigned != nullptr) {
        reversed[n++] = *assigned;
    }
    for (auto it = args.end(); it != args.begin();) {
        --it;
        reversed[n++] = *it;
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed, assigned != nullptr ? &putId : nullptr, static_cast<UINT>(n),
                      assigned != nullptr ? 1u : 0u};
    return invokeId(id, flags, params, assigned != nullptr);
}

Variant LateBound::invokeId(DISPID id, WORD flags, DISPPARAMS& params, bool isPut) {
    Variant result;
    EXCEPINFO exception{};
    UINT argError = 0;
    const HRESULT hr = m_object->Invoke(id, IID_NULL, 0, flags, &params, isPut ? nullptr : &result,
                                        &exception, &argError);
    if (hr == DISP_E_EXCEPTION) {
        const HRESULT code = exception.scode != 0 ? exception.scode : hr;
        std::u16string source = takeBstr(exception.bstrSource);
        std::u16string description = takeBstr(exception.bstrDescription);
        SysFreeString(exception.bstrHelpFile);
        throw AutomationError(code, std::move(source), std::move(description));
    }
    if (failed(hr)) {
        throw AutomationError(hr, {}, widenAscii(resultText(hr)));
    }
    return result;
}

Variant LateBound::call(std::u16string_view name, std::initializer_list<Variant> args) {
    return invoke(name, DISPATCH_METHOD | DISPATCH_PROPERTYGET, args, nullptr);
}

Variant LateBound::call(std::u16string_view name, std::initializer_list<Variant> args,
                        std::initializer_list<NamedArgument> named) {
    if (named.size() == 0) {
        return call(name, args);
    }
    std::vector<DISPID> namedIds = namedIdsOf(name, named);
    const DISPID id = *m_ids.member(name);
    // Named arguments first, last-named first; then the positional ones, last first.
    std::vector<VARIANT> reversed;
    for (auto it = named.end(); it != named.begin();) {
        --it;
        reversed.push_back(it->value);
    }
    std::reverse(namedIds.begin(), namedIds.end());
    for (auto it = args.end(); it != args.begin();) {
        --it;
        reversed.push_back(*it);
    }
    DISPPARAMS params{reversed.data(), namedIds.data(), static_cast<UINT>(reversed.size()),
                      static_cast<UINT>(namedIds.size())};
    return invokeId(id, DISPATCH_METHOD | DISPATCH_PROPERTYGET, params, false);
}

Variant LateBound::get(std::u16string_view name, std::initializer_list<Variant> args) {
    return invoke(name, DISPATCH_PROPERTYGET, args, nullptr);
}

void LateBound::put(std::u16string_view name, std::initializer_list<Variant> args,
                    const Variant& value) {
    invoke(name, DISPATCH_PROPERTYPUT, args, &value);
}

Connection LateBound::connect(const IID& events, IUnknown* sink) {
    IConnectionPointContainer* container = nullptr;
    throwIfFailed(m_object->QueryInterface(IID_IConnectionPointContainer,
                                           reinterpret_cast<void**>(&container)));
    IConnectionPoint* point = nullptr;
    const HRESULT found = container->FindConnectionPoint(events, &point);
    container->Release();
    throwIfFailed(found);
    DWORD cookie = 0;
    const HRESULT advised = point->Advise(sink, &cookie);
    if (failed(advised)) {
        point->Release();
        throwIfFailed(advised);
    }
    return Connection(point, cookie);
}

} // namespace qof::automation
