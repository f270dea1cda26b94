#include "platform/automation/Activation.h"

#include "platform/automation/ErrorInfo.h"
#include "platform/automation/Registry.h"
#include "platform/automation/TypeNameCache.h"
#include "platform/text/Windows1252.h"

#include <dlfcn.h>
#include <mutex>
#include <vector>

namespace qof::automation {
namespace {

using GetClassObjectFunction = HRESULT (*)(REFCLSID, REFIID, void**);
using CanUnloadNowFunction = HRESULT (*)();

struct LoadedLibrary {
    std::string path;
    void* handle;
    GetClassObjectFunction getClassObject;
    CanUnloadNowFunction canUnloadNow;
};

// Shared by every thread that creates objects.
std::mutex librariesMutex;
std::vector<LoadedLibrary>& loadedLibraries() {
    static std::vector<LoadedLibrary> libraries;
    return libraries;
}

HRESULT loadLibrary(const std::string& path, GetClassObjectFunction& getClassObject) {
    std::lock_guard lock(librariesMutex);
    for (const LoadedLibrary& library : loadedLibraries()) {
        if (library.path == path) {
            getClassObject = library.getClassObject;
            return S_OK;
        }
    }
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return CO_E_DLLNOTFOUND;
    }
    auto get = reinterpret_cast<GetClassObjectFunction>(dlsym(handle, "DllGetClassObject"));
    if (get == nullptr) {
        dlclose(handle);
        return CO_E_ERRORINDLL;
    }
    auto canUnload = reinterpret_cast<CanUnloadNowFunction>(dlsym(handle, "DllCanUnloadNow"));
    loadedLibraries().push_back({path, handle, get, canUnload});
    getClassObject = get;
    return S_OK;
}

// Leaves `text` as the thread's error information (the description a late-bound caller shows)
// and returns `code`.
HRESULT raiseProblem(HRESULT code, const std::string& text) {
    const std::u16string description = text::utf8ToUtf16(text);
    ErrorDetails details;
    details.description = description;
    return raiseError(code, details);
}

} // namespace

HRESULT CLSIDFromProgID(const OLECHAR* progId, CLSID* clsid) {
    if (progId == nullptr || clsid == nullptr) {
        return E_INVALIDARG;
    }
    *clsid = GUID_NULL;
    SetErrorInfo(0, nullptr); // what a failure here leaves is about this call only
    std::string problem;
    const std::optional<RegistryTree> tree = Registry::read(&problem);
    if (!tree) {
        return raiseProblem(REGDB_E_READREGDB, problem);
    }
    const std::string key = text::utf16ToUtf8(progId) + "\\Clsid";
    const std::optional<std::string> text = tree->value(key);
    const std::optional<GUID> guid = text ? parseGuid(*text) : std::nullopt;
    if (!guid) {
        return CO_E_CLASSSTRING;
    }
    *clsid = *guid;
    return S_OK;
}

HRESULT getClassObjectFromLibrary(const std::string& path, REFCLSID clsid, REFIID iid,
                                  void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    GetClassObjectFunction getClassObject = nullptr;
    const HRESULT hr = loadLibrary(path, getClassObject);
    return failed(hr) ? hr : getClassObject(clsid, iid, object);
}

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    if (!(context & CLSCTX_INPROC_SERVER)) {
        return REGDB_E_CLASSNOTREG;
    }
    SetErrorInfo(0, nullptr);
    std::string problem;
    const std::optional<RegistryTree> tree = Registry::read(&problem);
    if (!tree) {
        return raiseProblem(REGDB_E_READREGDB, problem);
    }
    const std::optional<std::string> path =
        tree->value("CLSID\\" + formatGuid(clsid) + "\\InprocServer32");
    if (!path || path->empty()) {
        return REGDB_E_CLASSNOTREG;
    }
    const HRESULT hr = getClassObjectFromLibrary(*path, clsid, iid, object);
    if (hr == CO_E_DLLNOTFOUND || hr == CO_E_ERRORINDLL) {
        // A stale entry: name the library it points at, and the registry that says so.
        return raiseProblem(hr, resultText(hr) + ": " + *path + " (registered for " +
                                    formatGuid(clsid) + " in " + Registry::location().string() +
                                    ")");
    }
    return hr;
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid,
                         void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory,
                                  reinterpret_cast<void**>(&factory));
    if (failed(hr)) {
        return hr;
    }
    hr = factory->CreateInstance(outer, iid, object);
    factory->Release();
    return hr;
}

void CoFreeUnusedLibraries() {
    std::lock_guard lock(librariesMutex);
    auto& libraries = loadedLibraries();
    for (auto it = libraries.begin(); it != libraries.end();) {
        if (it->canUnloadNow != nullptr && it->canUnloadNow() == S_OK) {
            dlclose(it->handle);
            forgetTypeNames();
            it = libraries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace qof::automation
