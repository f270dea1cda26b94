// The registry entries of an in-process server, derived from its type table: the type library's
// registration and, per class, the CLSID and ProgID keys.
#pragma once

#include "platform/automation/RegistryTree.h"
#include "platform/automation/TypeData.h"

#include <span>
#include <string>

namespace qof::automation {

// "QorvHTM.qvxHTML": the library name, a point, the class name.
std::string progIdOf(const TypeLibraryData& library, const TypeData& cls);

void addTypeLibraryEntries(RegistryTree& tree, const TypeLibraryData& library,
                           const std::string& libraryPath);
void removeTypeLibraryEntries(RegistryTree& tree, const TypeLibraryData& library);

void addClassEntries(RegistryTree& tree, const TypeLibraryData& library, const TypeData& cls,
                     const std::string& libraryPath);
void removeClassEntries(RegistryTree& tree, const TypeLibraryData& library, const TypeData& cls);

// Registers the type library alone, as a standalone call.
HRESULT RegisterTypeLib(const TypeLibraryData& library, const std::string& libraryPath);
HRESULT UnRegisterTypeLib(const TypeLibraryData& library);

} // namespace qof::automation
