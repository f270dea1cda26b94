// Ctrl-C for commands that stop between steps: while an InterruptFlag lives, SIGINT only sets a
// flag that the command reads with wasInterrupted(); the previous handler comes back with its
// end.
#pragma once

#include <csignal>

namespace qof::cli {

// The shell's status for a run ended by SIGINT.
constexpr int kExitInterrupted = 130;

class InterruptFlag {
public:
    InterruptFlag();
    ~InterruptFlag();
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

private:
    struct sigaction m_previous {};
};

// True once SIGINT arrived while the current InterruptFlag lives.
bool wasInterrupted();

} // namespace qof::cli
