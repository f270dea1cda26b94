// A connection to the CUPS scheduler (cupsServer(): its socket or host) on which no wait lasts
// longer than a short limit. libcups' own connection waits minutes on a scheduler that is
// stopped or hung; a window asking through this one gets its answer, or none, in seconds.
// One per question (or per job submission): a connection that ran out of time is not used again,
// since libcups would go on waiting the limit once more for each further request.
#pragma once

#include <cups/cups.h>

namespace qof::printing {

class CupsConnection {
public:
    CupsConnection();
    ~CupsConnection();
    CupsConnection(const CupsConnection&) = delete;
    CupsConnection& operator=(const CupsConnection&) = delete;

    // For libcups calls; null when the scheduler cannot be reached. Never pass a null one on:
    // libcups takes it for its own unbounded default connection.
    http_t* http() const { return m_http; }
    // True while the scheduler was reached and no wait ran out of time.
    bool answered() const { return m_http != nullptr && !m_timedOut; }

private:
    static int onTimeout(http_t* http, void* self);

    http_t* m_http = nullptr;
    bool m_timedOut = false;
};

} // namespace qof::printing
