#include "platform/automation/ServerRegistration.h"

#include "platform/automation/Registry.h"

#include <cstdio>
#include <filesystem>

namespace qof::automation {
namespace {

std::string versionText(uint16_t major, uint16_t minor) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d.%d", major, minor);
    return buffer;
}

std::string typeLibKey(const TypeLibraryData& library) {
    return "TypeLib\\" + formatGuid(library.libid) + "\\" +
           versionText(library.majorVersion, library.minorVersion);
}

std::string clsidKey(const TypeData& cls) {
    return "CLSID\\" + formatGuid(cls.guid);
}

bool isInterface(const TypeData& type) {
    return type.kind != TypeKind::Class;
}

} // namespace

std::string progIdOf(const TypeLibraryData& library, const TypeData& cls) {
    return std::string(library.name) + "." + std::string(cls.name);
}

void addTypeLibraryEntries(RegistryTree& tree, const TypeLibraryData& library,
                           const std::string& libraryPath) {
    const std::string key = typeLibKey(library);
    char lcid[16];
    std::snprintf(lcid, sizeof lcid, "%x", library.lcid);
    tree.setValue(key, "", library.helpString);
    tree.setValue(key + "\\" + lcid + "\\linux64", "", libraryPath);
    tree.setValue(key + "\\FLAGS", "", "0");
    tree.setValue(key + "\\HELPDIR", "", std::filesystem::path(libraryPath).parent_path().string());
    const std::string libid = formatGuid(library.libid);
    const std::string version = versionText(library.majorVersion, library.minorVersion);
    for (const TypeData* type : library.types) {
        if (!isInterface(*type)) {
            continue;
        }
        const std::string interfaceKey = "Interface\\" + formatGuid(type->guid);
        tree.setValue(interfaceKey, "", type->name);
        tree.setValue(interfaceKey + "\\TypeLib", "", libid);
        tree.setValue(interfaceKey + "\\TypeLib", "Version", version);
    }
}

void removeTypeLibraryEntries(RegistryTree& tree, const TypeLibraryData& library) {
    const std::string key = typeLibKey(library);
    char lcid[16];
    std::snprintf(lcid, sizeof lcid, "%x", library.lcid);
    tree.removeKey(key + "\\" + lcid + "\\linux64");
    tree.removeKey(key + "\\FLAGS");
    tree.removeKey(key + "\\HELPDIR");
    tree.removeKey(key);
    for (const TypeData* type : library.types) {
        if (isInterface(*type)) {
            const std::string interfaceKey = "Interface\\" + formatGuid(type->guid);
            tree.removeKey(interfaceKey + "\\TypeLib");
            tree.removeKey(interfaceKey);
        }
    }
}

void addClassEntries(RegistryTree& tree, const TypeLibraryData& library, const TypeData& cls,
                     const std::string& libraryPath) {
    const std::string key = clsidKey(cls);
    const std::string progId = progIdOf(library, cls);
    tree.setValue(key, "", cls.doc);
    tree.setValue(key + "\\InprocServer32", "", libraryPath);
    tree.setValue(key + "\\InprocServer32", "ThreadingModel", "Apartment");
    tree.setValue(progId, "", cls.doc);
    tree.setValue(progId + "\\Clsid", "", formatGuid(cls.guid));
    tree.setValue(key + "\\ProgID", "", progId);
    tree.setValue(key + "\\Version", "", versionText(library.majorVersion, library.minorVersion));
    tree.setValue(key + "\\TypeLib", "", formatGuid(library.libid));
}

void removeClassEntries(RegistryTree& tree, const TypeLibraryData& library, const TypeData& cls) {
    const std::string key = clsidKey(cls);
    const std::string progId = progIdOf(library, cls);
    tree.removeKey(key + "\\TypeLib");
    tree.removeKey(key + "\\Version");
    tree.removeKey(key + "\\ProgID");
    tree.removeKey(progId + "\\Clsid");
    tree.removeKey(progId);
    tree.removeKey(key + "\\InprocServer32");
    tree.removeKey(key);
}

HRESULT RegisterTypeLib(const TypeLibraryData& library, const std::string& libraryPath) {
    const HRESULT hr = Registry::update(
        [&](RegistryTree& tree) { addTypeLibraryEntries(tree, library, libraryPath); });
    return failed(hr) ? TYPE_E_REGISTRYACCESS : S_OK;
}

HRESULT UnRegisterTypeLib(const TypeLibraryData& library) {
    const HRESULT hr =
        Registry::update([&](RegistryTree& tree) { removeTypeLibraryEntries(tree, library); });
    return failed(hr) ? TYPE_E_REGISTRYACCESS : S_OK;
}

} // namespace qof::automation
