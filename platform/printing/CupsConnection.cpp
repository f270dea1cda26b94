#include "platform/printing/CupsConnection.h"

namespace qof::printing {

namespace {

// Longest wait for the scheduler to take or give bytes, in milliseconds: a healthy local
// scheduler answers in a few milliseconds. libcups checks this limit about once a second, so a
// silent scheduler costs up to a second more per wait.
constexpr int kWaitLimitMs = 2000;

} // namespace

CupsConnection::CupsConnection() {
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                          kWaitLimitMs, nullptr);
    if (m_http != nullptr) {
        httpSetTimeout(m_http, kWaitLimitMs / 1000.0, &CupsConnection::onTimeout, this);
    }
}

CupsConnection::~CupsConnection() {
    if (m_http != nullptr) {
        httpClose(m_http);
    }
}

int CupsConnection::onTimeout(http_t*, void* self) {
    static_cast<CupsConnection*>(self)->m_timedOut = true;
    return 0; // stop waiting: the request fails
}

} // namespace qof::printing
