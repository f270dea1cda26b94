#include "qofview/cli/InterruptFlag.h"

namespace qof::cli {

bool wasInterrupted() {
    return files::StopSignals::received() != 0;
}

int interruptedStatus() {
    return files::StopSignals::exitStatus();
}

} // namespace qof::cli
