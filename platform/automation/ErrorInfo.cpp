#include "platform/automation/ErrorInfo.h"

#include "platform/automation/ComObject.h"

#include <new>
#include <string>

namespace qof::automation {
namespace {

// Free-threaded: error information is plain data and may travel between threads.
class ErrorInfoObject final : public ComObject<ErrorInfoObject, IErrorInfo>,
                              public ICreateErrorInfo {
public:
    using Base = ComObject<ErrorInfoObject, IErrorInfo>;
    bool answers(REFIID iid) const { return iid == IID_IErrorInfo; }

    HRESULT QueryInterface(REFIID iid, void** object) override {
        if (object != nullptr && iid == IID_ICreateErrorInfo) {
            *object = static_cast<ICreateErrorInfo*>(this);
            AddRef();
            return S_OK;
        }
        return Base::QueryInterface(iid, object);
    }
    ULONG AddRef() override { return Base::AddRef(); }
    ULONG Release() override { return Base::Release(); }

    HRESULT GetGUID(GUID* guid) override { return copyOut(guid, m_guid); }
    HRESULT GetSource(BSTR* text) override { return copyOut(text, m_source); }
    HRESULT GetDescription(BSTR* text) override { return copyOut(text, m_description); }
    HRESULT GetHelpFile(BSTR* text) override { return copyOut(text, m_helpFile); }
    HRESULT GetHelpContext(DWORD* context) override { return copyOut(context, m_helpContext); }

    HRESULT SetGUID(REFIID guid) override {
        m_guid = guid;
        return S_OK;
    }
    HRESULT SetSource(const OLECHAR* text) override { return assign(m_source, text); }
    HRESULT SetDescription(const OLECHAR* text) override { return assign(m_description, text); }
    HRESULT SetHelpFile(const OLECHAR* text) override { return assign(m_helpFile, text); }
    HRESULT SetHelpContext(DWORD context) override {
        m_helpContext = context;
        return S_OK;
    }

private:
    template <typename T> static HRESULT copyOut(T* out, const T& value) {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = value;
        return S_OK;
    }
    static HRESULT copyOut(BSTR* out, const std::u16string& value) {
        if (out == nullptr) {
            return E_POINTER;
        }
        *out = makeBstr(value);
        return S_OK;
    }
    static HRESULT assign(std::u16string& field, const OLECHAR* text) {
        field = text == nullptr ? std::u16string() : std::u16string(text);
        return S_OK;
    }

    GUID m_guid = GUID_NULL;
    std::u16string m_source;
    std::u16string m_description;
    std::u16string m_helpFile;
    DWORD m_helpContext = 0;
};

// Releases what a thread leaves behind when it ends.
struct ThreadErrorSlot {
    IErrorInfo* info = nullptr;
    ~ThreadErrorSlot() {
        if (info != nullptr) {
            info->Release();
        }
    }
};

thread_local ThreadErrorSlot threadError;

} // namespace

HRESULT CreateErrorInfo(ICreateErrorInfo** info) {
    if (info == nullptr) {
        return E_POINTER;
    }
    auto* object = new (std::nothrow) ErrorInfoObject;
    *info = object;
    return object == nullptr ? E_OUTOFMEMORY : S_OK;
}

HRESULT SetErrorInfo(DWORD, IErrorInfo* info) {
    if (info != nullptr) {
        info->AddRef();
    }
    if (threadError.info != nullptr) {
        threadError.info->Release();
    }
    threadError.info = info;
    return S_OK;
}

HRESULT GetErrorInfo(DWORD, IErrorInfo** info) {
    if (info == nullptr) {
        return E_POINTER;
    }
    *info = threadError.info;
    threadError.info = nullptr;
    return *info == nullptr ? S_FALSE : S_OK;
}

HRESULT raiseError(HRESULT code, const ErrorDetails& details) {
    ICreateErrorInfo* create = nullptr;
    if (failed(CreateErrorInfo(&create))) {
        return code;
    }
    const std::u16string source(details.source);
    const std::u16string description(details.description);
    const std::u16string helpFile(details.helpFile);
    create->SetSource(source.c_str());
    create->SetDescription(description.c_str());
    create->SetHelpFile(helpFile.c_str());
    create->SetHelpContext(details.helpContext);
    IErrorInfo* info = nullptr;
    if (succeeded(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
        SetErrorInfo(0, info);
        info->Release();
    }
    create->Release();
    return code;
}

} // namespace qof::automation
