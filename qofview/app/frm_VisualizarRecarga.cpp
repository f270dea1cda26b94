// The viewer window's watch over its report file: a report rewritten while it is open is read
// again (keeping the page when the new report still has it), and one that can no longer be
// opened says why instead of showing blank pages. The file's size and modification time are
// compared before each page is shown or printed, and a file-system watcher asks for the same
// comparison as soon as the file changes.
#include "qofview/app/PagePicture.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/reportfile/qvxFile.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QToolTip>

namespace qof::app {

// A writer may rewrite the report in several steps; the comparison waits until the file has
// been quiet this long.
constexpr int kQuietMs = 250;

void frm_Visualizar::watchReportFile() {
    if (m_watcher == nullptr) {
        m_watcher = new QFileSystemWatcher(this);
        m_quietTimer = new QTimer(this);
        m_quietTimer->setSingleShot(true);
        m_quietTimer->setInterval(kQuietMs);
        connect(m_quietTimer, &QTimer::timeout, this, [this] { RecarregarSeAlterado(); });
        // A file replaced by a rename leaves the watch: the path is watched again after
        // each comparison.
        connect(m_watcher, &QFileSystemWatcher::fileChanged, m_quietTimer,
                qOverload<>(&QTimer::start));
    }
    if (const QStringList watched = m_watcher->files(); !watched.isEmpty()) {
        m_watcher->removePaths(watched);
    }
    const QFileInfo info(m_filePath);
    m_fileSize = info.size();
    m_fileTime = info.lastModified();
    m_watcher->addPath(m_filePath);
}

bool frm_Visualizar::RecarregarSeAlterado() {
    // A running job keeps the report it prints; the change is noticed at the next page shown.
    if (!reportOpen() || m_reloading || m_print.Imprimindo) {
        return false;
    }
    const QFileInfo info(m_filePath);
    if (info.exists() && info.size() == m_fileSize && info.lastModified() == m_fileTime) {
        if (m_watcher != nullptr && m_watcher->files().isEmpty()) {
            m_watcher->addPath(m_filePath);
        }
        return false;
    }
    m_reloading = true;
    const std::int32_t page = m_nav.CurrentPage();
    const QString path = m_filePath;
    IniciarArquivo(path);
    if (reportOpen()) {
        if (page >= m_reportFile->StartPage() && page <= m_reportFile->EndPage()) {
            IrParaPagina(page);
        }
        m_notice = Texto(TxtArquivoRecarregado, m_lingua);
        if (isVisible()) {
            QToolTip::showText(pic_Fundo->mapToGlobal(QPoint(8, 8)), m_notice, pic_Fundo, {}, 4000);
        }
    } else {
        // The open error has been shown and the old report closed: none of it stays on the
        // screen.
        pic_Visualizar->hide();
        setWindowTitle(m_windowTitle);
    }
    m_reloading = false;
    return true;
}

} // namespace qof::app
