// Ctrl-C (and SIGTERM, SIGHUP) for commands that stop between steps: while an InterruptFlag
// lives, these signals only set a flag that the command reads with wasInterrupted(), so that it
// stops with nothing written; the previous handlers come back with its end.
#pragma once

#include "platform/files/StopSignals.h"

namespace qof::cli {

class InterruptFlag {
public:
    InterruptFlag() = default;
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

private:
    files::StopSignals m_signals{files::StopSignals::AtEnd::Keep};
};

// True once a stop signal arrived while the current InterruptFlag lives.
bool wasInterrupted();

// The shell's status for a run ended by that signal (130 for SIGINT).
int interruptedStatus();

} // namespace qof::cli
