// Stopping on SIGINT, SIGTERM and SIGHUP without leaving half-made files: while a StopSignals
// lives, these signals only record that they came, so that the work in progress stops at its
// next check and removes what it made on the way out (which a process killed by the signal
// cannot). A signal the process ignores (SIGHUP under nohup) stays ignored. Programs make one on
// their main thread around their work; libraries inside them may make their own.
#pragma once

#include <csignal>

namespace qof::files {

class StopSignals {
public:
    enum class AtEnd {
        // The previous handlers come back and a signal that came is raised again, so that an
        // outer StopSignals (of the program that loaded this code) or the signal's default
        // action takes it.
        RaiseAgain,
        // The program reads received() and exits with exitStatus() itself. The handlers stay
        // until the process ends, so that a signal that comes once the work is done changes
        // nothing: the run either ends with its output or with exitStatus() and none.
        Keep
    };
    explicit StopSignals(AtEnd atEnd = AtEnd::RaiseAgain);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The first stop signal that came while a StopSignals lived, 0 when none.
    static int received();
    // The shell's status of a run ended by received() (130 for SIGINT, also when none came).
    static int exitStatus() { return 128 + (received() != 0 ? received() : SIGINT); }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    AtEnd m_atEnd;
    struct sigaction m_previous[3]{};
    bool m_installed[3]{};
};

} // namespace qof::files
