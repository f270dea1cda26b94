// The four entry points of SheetHost.so. The server and its class object are made when the
// library is loaded and live until it is unloaded.
#include "hosts/spreadsheet/automation/Objects.h"
#include "hosts/spreadsheet/automation/SheetHostServer.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"

#define SHEETHOST_EXPORT extern "C" __attribute__((visibility("default")))

namespace qof::sheethost {
namespace {

using namespace automation;

// Every creation starts an application of its own, with no workbook open.
HRESULT createApplication(REFIID iid, void** object) {
    IDispatch* application = nullptr;
    try {
        application = newApplication(std::make_shared<Session>());
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    const HRESULT hr = application->QueryInterface(iid, object);
    application->Release();
    return hr;
}

const ClassEntry classes[] = {
    {&ApplicationClass, &createApplication},
};

} // namespace

automation::InprocServer& server() {
    static automation::InprocServer instance(SheetHostLibrary, classes);
    return instance;
}

} // namespace qof::sheethost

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
