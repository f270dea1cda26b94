// The viewer window's watch over its report file: a report rewritten while it is open is read
// again once the file has settled (keeping the page when the new report still has it). Until
// then the old pages stay on view; a rewritten file that does not open keeps the old report and
// says so once, and the watch goes on, so that a later complete rewrite is read. The file's size
// and modification time are compared before each page is shown or printed, and a file-system
// watcher asks for the same comparison as soon as the file changes.
#include "qofview/app/PagePicture.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/ViewerReading.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/reportfile/qvxFile.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <QToolTip>

namespace qof::app {
namespace {

// A writer may rewrite the report in several steps with pauses between them: the file counts
// as settled once its size and modification time stayed the same this long.
constexpr int kSettleMs = 600;

} // namespace

void frm_Visualizar::watchReportFile() {
    if (m_watcher == nullptr) {
        m_watcher = new QFileSystemWatcher(this);
        m_quietTimer = new QTimer(this);
        m_quietTimer->setSingleShot(true);
        m_quietTimer->setInterval(kSettleMs);
        connect(m_quietTimer, &QTimer::timeout, this, [this] { onFileQuiet(); });
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this] { onFileChanged(); });
    }
    if (const QStringList watched = m_watcher->files(); !watched.isEmpty()) {
        m_watcher->removePaths(watched);
    }
    const QFileInfo info(m_filePath);
    m_fileSize = info.size();
    m_fileTime = info.lastModified();
    m_failedSize = -1;
    m_watcher->addPath(m_filePath);
}

void frm_Visualizar::onFileChanged() {
    if (!reportOpen()) {
        return;
    }
    const QFileInfo info(m_filePath);
    m_seenSize = info.exists() ? info.size() : -1;
    m_seenTime = info.lastModified();
    // What is on the screen stays there while the file is being written.
    pic_Visualizar->freeze();
    m_quietTimer->start();
}

void frm_Visualizar::onFileQuiet() {
    if (!reportOpen()) {
        return;
    }
    // A file replaced by a rename leaves the watch: the path is watched again.
    if (m_watcher->files().isEmpty()) {
        m_watcher->addPath(m_filePath);
    }
    const QFileInfo info(m_filePath);
    const qint64 size = info.exists() ? info.size() : -1;
    if (size != m_seenSize || info.lastModified() != m_seenTime) {
        onFileChanged();
        return;
    }
    // Read again, or back as it was: the page is drawn from the file. A rewritten file that
    // does not open keeps what was on the screen until another page or zoom is asked for.
    if (RecarregarSeAlterado() || (size == m_fileSize && info.lastModified() == m_fileTime)) {
        pic_Visualizar->thaw();
    }
}

bool frm_Visualizar::RecarregarSeAlterado() {
    // A running job keeps the report it prints; the change is noticed at the next page shown.
    if (!reportOpen() || m_reloading || m_print.Imprimindo) {
        return false;
    }
    const QFileInfo info(m_filePath);
    const qint64 size = info.exists() ? info.size() : -1;
    const QDateTime time = info.lastModified();
    if (size == m_fileSize && time == m_fileTime) {
        return false;
    }
    if (size == m_failedSize && time == m_failedTime) {
        return false; // said already: the old report stays until the file changes again
    }
    if (m_quietTimer->isActive() || time.msecsTo(QDateTime::currentDateTime()) < kSettleMs) {
        // Still being written: looked at again once it has settled.
        if (!m_quietTimer->isActive()) {
            onFileChanged();
        }
        return false;
    }
    // The rewritten file is tried on its own first, so that one that does not open leaves the
    // old report open.
    bool opens = false;
    try {
        qof::reportfile::qvxFile probe(m_printers, m_twipsPerPixelX, m_twipsPerPixelY);
        opens = probe.OpenFile(m_filePath.toStdString());
    } catch (const std::exception&) {
    }
    m_reloading = true;
    if (!opens) {
        m_failedSize = size;
        m_failedTime = time;
        showNotice(Texto(TxtArquivoIncompleto, m_lingua));
        m_reloading = false;
        return false;
    }
    const std::int32_t page = m_nav.CurrentPage();
    const QString path = m_filePath;
    IniciarArquivo(path);
    pic_Visualizar->thaw();
    if (reportOpen()) {
        if (page >= m_reportFile->StartPage() && page <= m_reportFile->EndPage()) {
            IrParaPagina(page);
        }
        showNotice(Texto(TxtArquivoRecarregado, m_lingua));
    } else {
        // Opened a moment ago, failed now: the open error has been shown and the report closed.
        pic_Visualizar->hide();
        setWindowTitle(m_windowTitle);
    }
    m_reloading = false;
    return true;
}

void frm_Visualizar::showNotice(const QString& text) {
    m_notice = text;
    if (isVisible()) {
        QToolTip::showText(pic_Fundo->mapToGlobal(QPoint(8, 8)), m_notice, pic_Fundo, {}, 4000);
    }
}

} // namespace qof::app
