// The server and its class object: made on first use and living until the library is
// unloaded.
#include "hosts/spreadsheet/automation/SheetHostServer.h"

#include "hosts/spreadsheet/automation/Objects.h"
#include "hosts/spreadsheet/automation/SheetHostTypeLib.h"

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
