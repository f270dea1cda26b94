// What an in-process server's four exports do, given its type library table and its classes:
//
//   extern "C" HRESULT DllGetClassObject(REFCLSID c, REFIID i, void** o) {
//       return server().getClassObject(c, i, o);
//   }
//
// Adding a class is adding its type data and one ClassEntry.
#pragma once

#include "platform/automation/ClassFactory.h"

#include <span>
#include <string>
#include <vector>

namespace qof::automation {

class InprocServer {
public:
    InprocServer(const TypeLibraryData& library, std::span<const ClassEntry> classes);

    const TypeLibraryData& library() const { return m_library; }
    // Live objects and class-object locks of this server.
    ObjectCounter& counter() { return m_counter; }
    std::u16string progId(const TypeData& cls) const;

    // CLASS_E_CLASSNOTAVAILABLE with `*object` cleared for a class the server does not have.
    HRESULT getClassObject(REFCLSID clsid, REFIID iid, void** object);
    HRESULT canUnloadNow() const;
    // Registers the type library, then the classes, with `libraryPath` as the server file. E_FAIL
    // when anything fails.
    HRESULT registerServer(const std::string& libraryPath);
    HRESULT unregisterServer();

    // Full path of the shared library holding `address` (a function of the server).
    static std::string modulePath(const void* address);

private:
    const TypeLibraryData& m_library;
    ObjectCounter m_counter;
    std::vector<ClassFactory> m_factories;
};

} // namespace qof::automation
