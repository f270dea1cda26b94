// Qt's own messages kept off the standard error of command-line tools. Apart from the drawing
// code, so that a tool can install it before it knows whether it will draw.
#pragma once

namespace qof::gdi {

// For command-line tools, whose standard error is their own: messages Qt and the libraries below
// it print for themselves ("QStandardPaths: XDG_RUNTIME_DIR not set" on a server, in a container,
// under cron) are dropped. Critical and fatal messages, those of the program's own "qof.*"
// logging categories, and all of them while QT_LOGGING_RULES is set, still reach standard error.
void keepOnlyOwnMessages();

} // namespace qof::gdi
