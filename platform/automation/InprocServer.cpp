#include "platform/automation/InprocServer.h"

#include "platform/automation/AsciiText.h"
#include "platform/automation/Registry.h"
#include "platform/automation/ServerRegistration.h"

#include <dlfcn.h>
#include <filesystem>

namespace qof::automation {

InprocServer::InprocServer(const TypeLibraryData& library, std::span<const ClassEntry> classes)
    : m_library(library) {
    m_factories.reserve(classes.size());
    for (const ClassEntry& entry : classes) {
        m_factories.emplace_back(entry, m_counter);
    }
}

std::u16string InprocServer::progId(const TypeData& cls) const {
    return widenAscii(progIdOf(m_library, cls));
}

HRESULT InprocServer::getClassObject(REFCLSID clsid, REFIID iid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    *object = nullptr;
    for (ClassFactory& factory : m_factories) {
        if (factory.entry().type->guid == clsid) {
            return factory.QueryInterface(iid, object);
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT InprocServer::canUnloadNow() const {
    return m_counter.isIdle() ? S_OK : S_FALSE;
}

HRESULT InprocServer::registerServer(const std::string& libraryPath) {
    if (libraryPath.empty() || failed(RegisterTypeLib(m_library, libraryPath))) {
        return E_FAIL;
    }
    const HRESULT hr = Registry::update([&](RegistryTree& tree) {
        for (const ClassFactory& factory : m_factories) {
            addClassEntries(tree, m_library, *factory.entry().type, libraryPath);
        }
    });
    return failed(hr) ? E_FAIL : S_OK;
}

HRESULT InprocServer::unregisterServer() {
    if (failed(UnRegisterTypeLib(m_library))) {
        return E_FAIL;
    }
    const HRESULT hr = Registry::update([&](RegistryTree& tree) {
        for (const ClassFactory& factory : m_factories) {
            removeClassEntries(tree, m_library, *factory.entry().type);
        }
    });
    return failed(hr) ? E_FAIL : S_OK;
}

std::string InprocServer::modulePath(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    std::error_code error;
    const auto path = std::filesystem::absolute(info.dli_fname, error);
    return error ? std::string(info.dli_fname) : path.lexically_normal().string();
}

} // namespace qof::automation
