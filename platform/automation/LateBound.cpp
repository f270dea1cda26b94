#include "platform/automation/LateBound.h"

#include "platform/automation/AsciiText.h"
#include "platform/automation/ErrorInfo.h"
#include "platform/text/Windows1252.h"

#include <vector>

namespace qof::automation {
namespace {

std::string messageFor(HRESULT code, const std::u16string& description) {
    std::string text = formatResult(code);
    text += ": ";
    text += description.empty() ? resultText(code) : text::utf16ToUtf8(description);
    return text;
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

LateBound::LateBound(const LateBound& other) : m_object(other.m_object), m_ids(other.m_ids) {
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
    : m_object(other.m_object), m_ids(std::move(other.m_ids)) {
    other.m_object = nullptr;
}

LateBound& LateBound::operator=(LateBound&& other) noexcept {
    if (this != &other) {
        if (m_object != nullptr) {
            m_object->Release();
        }
        m_object = other.m_object;
        m_ids = std::move(other.m_ids);
        other.m_object = nullptr;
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
    std::u16string key(name);
    if (const auto it = m_ids.find(key); it != m_ids.end()) {
        return it->second;
    }
    OLECHAR* names[] = {key.data()};
    DISPID id = DISPID_UNKNOWN;
    const HRESULT hr = m_object->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    if (failed(hr)) {
        throw AutomationError(hr, {}, u"Unknown member " + key);
    }
    m_ids.emplace(std::move(key), id);
    return id;
}

Variant LateBound::invoke(std::u16string_view name, WORD flags, std::initializer_list<Variant> args,
                          const Variant* assigned) {
    const DISPID id = idOf(name);
    // Shallow copies: the caller's Variants keep ownership; Invoke reads them only.
    std::vector<VARIANT> reversed;
    if (assigned != nullptr) {
        reversed.push_back(*assigned);
    }
    for (auto it = args.end(); it != args.begin();) {
        --it;
        reversed.push_back(*it);
    }
    DISPID putId = DISPID_PROPERTYPUT;
    DISPPARAMS params{reversed.data(), assigned != nullptr ? &putId : nullptr,
                      static_cast<UINT>(reversed.size()), assigned != nullptr ? 1u : 0u};
    Variant result;
    EXCEPINFO exception{};
    UINT argError = 0;
    const HRESULT hr =
        m_object->Invoke(id, IID_NULL, 0, flags, &params, assigned != nullptr ? nullptr : &result,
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
