#include "platform/files/StopSignals.h"

#include <atomic>

namespace qof::files {
namespace {

volatile std::sig_atomic_t receivedSignal = 0;
std::atomic<int> depth{0};

void onStop(int signal) {
    if (receivedSignal == 0) {
        receivedSignal = signal;
    }
}

} // namespace

StopSignals::StopSignals(AtEnd atEnd) : m_atEnd(atEnd) {
    if (depth++ == 0) {
        receivedSignal = 0;
    }
    struct sigaction action {};
    action.sa_handler = onStop;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < 3; ++i) {
        sigaction(kSignals[i], nullptr, &m_previous[i]);
        if (m_previous[i].sa_handler != SIG_IGN) {
            sigaction(kSignals[i], &action, nullptr);
            m_installed[i] = true;
        }
    }
}

StopSignals::~StopSignals() {
    for (int i = 0; i < 3; ++i) {
        if (m_installed[i] && m_atEnd == AtEnd::RaiseAgain) {
            sigaction(kSignals[i], &m_previous[i], nullptr);
        }
    }
    --depth;
    if (m_atEnd == AtEnd::RaiseAgain && receivedSignal != 0) {
        std::raise(receivedSignal);
    }
}

int StopSignals::received() {
    return receivedSignal;
}

} // namespace qof::files
