// The server object of QorvHTM.so: its class objects and the count of its live objects.
#pragma once

#include "platform/automation/InprocServer.h"

namespace qof::server {

automation::InprocServer& server();

} // namespace qof::server
