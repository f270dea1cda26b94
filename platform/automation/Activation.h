// Creating objects of in-process servers through the component registry. Loaded server libraries
// stay loaded until CoFreeUnusedLibraries finds that they can unload.
#pragma once

#include "platform/automation/Interfaces.h"

#include <string>

namespace qof::automation {

inline constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;

// CO_E_CLASSSTRING when the identifier is not registered.
HRESULT CLSIDFromProgID(const OLECHAR* progId, CLSID* clsid);
// REGDB_E_CLASSNOTREG when the class has no InprocServer32 entry.
HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID iid, void** object);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID iid, void** object);
// Unloads every loaded server whose DllCanUnloadNow answers S_OK.
void CoFreeUnusedLibraries();

// The class object of `clsid` from the server library at `path`, without the registry.
// CO_E_DLLNOTFOUND when it does not load, CO_E_ERRORINDLL when it lacks DllGetClassObject.
HRESULT getClassObjectFromLibrary(const std::string& path, REFCLSID clsid, REFIID iid,
                                  void** object);

} // namespace qof::automation
