#include "platform/gdi/OwnMessages.h"

#include "platform/imaging/QtMessageFilter.h"

#include <QString>
#include <cstdio>
#include <cstdlib>

namespace qof::gdi {
namespace {

QtMessageHandler g_qtHandler = nullptr;

void ownMessagesOnly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!imaging::isShownMessage(type, context)) {
        return;
    }
    if (g_qtHandler != nullptr) {
        g_qtHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

void keepOnlyOwnMessages() {
    if (std::getenv("QT_LOGGING_RULES") == nullptr) {
        g_qtHandler = qInstallMessageHandler(ownMessagesOnly);
    }
}

} // namespace qof::gdi
