// The server object of SheetHost.so: its class object and the count of its live objects.
#pragma once

#include "platform/automation/InprocServer.h"

namespace qof::sheethost {

automation::InprocServer& server();

} // namespace qof::sheethost
