// The four entry points of SheetHost.so.
#include "hosts/spreadsheet/automation/SheetHostServer.h"

#define SHEETHOST_EXPORT extern "C" __attribute__((visibility("default")))

using qof::automation::HRESULT;
using qof::sheethost::server;

SHEETHOST_EXPORT HRESULT DllGetClassObject(qof::automation::REFCLSID clsid,
                                           qof::automation::REFIID iid, void** object) {
    return server().getClassObject(clsid, iid, object);
}

SHEETHOST_EXPORT HRESULT DllCanUnloadNow() {
    return server().canUnloadNow();
}

SHEETHOST_EXPORT HRESULT DllRegisterServer() {
    return server().registerServer(qof::automation::InprocServer::modulePath(
        reinterpret_cast<const void*>(&DllRegisterServer)));
}

SHEETHOST_EXPORT HRESULT DllUnregisterServer() {
    return server().unregisterServer();
}
