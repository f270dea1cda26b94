// The viewer window and the desktop: a report file dropped on the window is opened.
#include "qofview/app/frm_Visualizar.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace qof::app {
namespace {

// The first local report file among the dropped items; empty when there is none.
QString droppedReport(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).suffix().compare(u"qof", Qt::CaseInsensitive) == 0) {
            return path;
        }
    }
    return {};
}

} // namespace

void frm_Visualizar::dragEnterEvent(QDragEnterEvent* event) {
    if (!m_print.Imprimindo && !droppedReport(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void frm_Visualizar::dropEvent(QDropEvent* event) {
    const QString path = droppedReport(event->mimeData());
    if (m_print.Imprimindo || path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    IniciarArquivo(path);
}

} // namespace qof::app
