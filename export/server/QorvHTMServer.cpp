#include "export/server/QorvHTMServer.h"

#include "export/server/QorvHTMTypeLib.h"
#include "export/server/TqvxHTML.h"
#include "export/server/TqvxXLS.h"

namespace qof::server {
namespace {

const automation::ClassEntry classes[] = {
    {&qvxHTMLClass, &TqvxHTML::create},
    {&qvxXLSClass, &TqvxXLS::create},
};

} // namespace

automation::InprocServer& server() {
    static automation::InprocServer instance(QorvHTMLibrary, classes);
    return instance;
}

} // namespace qof::server
