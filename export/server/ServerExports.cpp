// The four entry points of QorvHTM.so. The server and its class objects (QorvHTMServer.cpp) are
// made when the library is loaded and live until it is unloaded.
#include "export/server/QorvHTMServer.h"

#define QORVHTM_EXPORT extern "C" __attribute__((visibility("default")))

using qof::automation::HRESULT;
using qof::server::server;

QORVHTM_EXPORT HRESULT DllGetClassObject(qof::automation::REFCLSID clsid,
                                         qof::automation::REFIID iid, void** object) {
    return server().getClassObject(clsid, iid, object);
}

QORVHTM_EXPORT HRESULT DllCanUnloadNow() {
    return server().canUnloadNow();
}

QORVHTM_EXPORT HRESULT DllRegisterServer() {
    return server().registerServer(qof::automation::InprocServer::modulePath(
        reinterpret_cast<const void*>(&DllRegisterServer)));
}

QORVHTM_EXPORT HRESULT DllUnregisterServer() {
    return server().unregisterServer();
}
