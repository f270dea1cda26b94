// Which Qt log messages a program of ours prints: its own categories ("qof.*") and critical
// ones. Qt's notes and those of the libraries it decodes pictures with (libjpeg's "Corrupt JPEG
// data: ...", Qt's image readers) would otherwise add lines to a failure reported in one.
#pragma once

#include <QtGlobal>
#include <cstring>

namespace qof::imaging {

inline bool isShownMessage(QtMsgType type, const QMessageLogContext& context) {
    const bool own = context.category != nullptr && std::strncmp(context.category, "qof.", 4) == 0;
    return own || type == QtCriticalMsg || type == QtFatalMsg;
}

} // namespace qof::imaging
