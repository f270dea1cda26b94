#include "platform/printing/PrinterDevice.h"

#include <QLoggingCategory>

namespace qof::printing {
namespace {

Q_LOGGING_CATEGORY(lcSkipped, "qof.printing.skipped", QtWarningMsg)

} // namespace

void traceSkippedStatement(const PrinterError& error) {
    qCDebug(lcSkipped, "printer statement skipped: %s", error.what());
}

} // namespace qof::printing
