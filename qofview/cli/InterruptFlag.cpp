#include "qofview/cli/InterruptFlag.h"

namespace qof::cli {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void onInterrupt(int) {
    interrupted = 1;
}

} // namespace

InterruptFlag::InterruptFlag() {
    interrupted = 0;
    struct sigaction action {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &m_previous);
}

InterruptFlag::~InterruptFlag() {
    sigaction(SIGINT, &m_previous, nullptr);
}

bool wasInterrupted() {
    return interrupted != 0;
}

} // namespace qof::cli
