#include "qofview/app/ViewerReading.h"

#include "qofview/app/FindBar.h"
#include "qofview/app/PagePicture.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/TextTable.h"
#include "qofview/app/ZoomLayout.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/reportfile/qvxFile.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <algorithm>

namespace qof::app {
namespace {

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Controls that take Ctrl+C, Ctrl+A, Home and End for their own text.
bool editsText(const QObject* receiver) {
    return qobject_cast<const QLineEdit*>(receiver) != nullptr ||
           qobject_cast<const QComboBox*>(receiver) != nullptr;
}

// A scroll value that brings [low, high) (pixels of the page picture) into a view `extent` long
// starting at `value - margin`; `value` itself when it is in view already.
std::int32_t valueShowing(double low, double high, std::int32_t value, int extent, int margin) {
    const double viewTop = value - margin;
    if (low >= viewTop && high <= viewTop + extent) {
        return value;
    }
    // The match a third of the way down the view, as readers expect to find it.
    return static_cast<std::int32_t>(low + margin - extent / 3.0);
}

} // namespace

ViewerReading::ViewerReading(frm_Visualizar& window)
    : QObject(&window), m_window(window), m_bar(new FindBar(window.LinguaInterface(), &window)) {
    // Typing changes the words: the next Enter searches again, and the old matches go.
    connect(m_bar->edit(), &QLineEdit::textEdited, this, [this] {
        m_find.clear();
        updateStatus();
        m_window.pic_Visualizar->update();
    });
}

bool ViewerReading::reportReady() const {
    return m_window.reportOpen();
}

ViewerReading::KeyOutcome ViewerReading::handleKey(QObject* receiver, QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_F && mods == Qt::ControlModifier) {
        openFindBar();
        return KeyOutcome::Consumed;
    }
    if (key == Qt::Key_F3 && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
        if (m_bar->edit()->text().isEmpty()) {
            openFindBar();
        } else {
            findStep(mods == Qt::NoModifier);
        }
        return KeyOutcome::Consumed;
    }
    if (key == Qt::Key_S && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        if (saveAs && reportReady()) {
            saveAs();
        }
        return KeyOutcome::Consumed;
    }
    if (isEnter(event) && mods == Qt::AltModifier) {
        if (properties && reportReady()) {
            properties();
        }
        return KeyOutcome::Consumed;
    }
    if (receiver == m_bar->edit()) {
        if (isEnter(event) && (mods == Qt::NoModifier || mods == Qt::ShiftModifier)) {
            findStep(mods == Qt::NoModifier);
            return KeyOutcome::Consumed;
        }
        // Typing and the edit's own keys (Shift and Ctrl with the arrows select and move by
        // words); the window's Ctrl commands (open, print, close, zoom) still act.
        const bool windowCommand = mods == Qt::ControlModifier &&
                                   (key == Qt::Key_O || key == Qt::Key_P || key == Qt::Key_W ||
                                    key == Qt::Key_Q || key == Qt::Key_0 || key == Qt::Key_Plus ||
                                    key == Qt::Key_Equal || key == Qt::Key_Minus);
        return windowCommand ? KeyOutcome::NotMine : KeyOutcome::ToControl;
    }
    if (editsText(receiver)) {
        return KeyOutcome::NotMine;
    }
    if (mods == Qt::ControlModifier && key == Qt::Key_C) {
        copy();
        return KeyOutcome::Consumed;
    }
    if (mods == Qt::ControlModifier && key == Qt::Key_A) {
        selectAll();
        return KeyOutcome::Consumed;
    }
    if ((key == Qt::Key_Home || key == Qt::Key_End) &&
        (mods == Qt::NoModifier || mods == Qt::ControlModifier)) {
        if (key == Qt::Key_Home) {
            m_window.Primeira();
        } else {
            m_window.Ultima();
        }
        return KeyOutcome::Consumed;
    }
    return KeyOutcome::NotMine;
}

void ViewerReading::openFindBar() {
    if (!m_bar->isVisible()) {
        m_bar->show();
        if (layoutChanged) {
            layoutChanged();
        }
    }
    m_bar->edit()->setFocus(Qt::ShortcutFocusReason);
    m_bar->edit()->selectAll();
}

bool ViewerReading::closeFindBar() {
    if (!m_bar->isVisible()) {
        return false;
    }
    const bool hadFocus = m_bar->isAncestorOf(QApplication::focusWidget());
    m_bar->hide();
    m_find.clear();
    updateStatus();
    if (hadFocus) {
        m_window.pic_Fundo->setFocus(Qt::OtherFocusReason);
    }
    if (layoutChanged) {
        layoutChanged();
    }
    m_window.pic_Visualizar->update();
    return true;
}

void ViewerReading::findStep(bool forward) {
    if (!m_bar->isVisible()) {
        openFindBar();
    }
    if (!reportReady()) {
        return;
    }
    const QString words = m_bar->edit()->text();
    const reportfile::TextMatch* match = nullptr;
    if (!m_find.isSearchFor(words)) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Nothing may leave a key handler: a report that cannot be walked has nothing found.
        try {
            m_find.search(*m_window.reportFile(), words, m_window.navigation().CurrentPage());
        } catch (const std::exception&) {
            m_find.clear();
        }
        QGuiApplication::restoreOverrideCursor();
        match = m_find.currentMatch();
        // Backwards from the page shown: the last match before the first one that follows it.
        if (!forward && match != nullptr) {
            match = m_find.step(false);
        }
    } else {
        match = m_find.step(forward);
    }
    updateStatus();
    if (match != nullptr) {
        showMatch(*match);
    }
    m_window.pic_Visualizar->update();
}

void ViewerReading::showMatch(const reportfile::TextMatch& match) {
    if (match.page != m_window.navigation().CurrentPage()) {
        m_window.IrParaPagina(match.page);
    }
    const QRectF rect = m_window.pageScale().toPicture(match.text);
    cScrollBars& bars = m_window.scr_Move();
    QWidget* view = m_window.pic_Fundo->viewport();
    bars.setValue(cScrollBars::Vertical,
                  valueShowing(rect.top(), rect.bottom(), bars.Value(cScrollBars::Vertical),
                               view->height(), kPageMargin));
    bars.setValue(cScrollBars::Horizontal,
                  valueShowing(rect.left(), rect.right(), bars.Value(cScrollBars::Horizontal),
                               view->width(), kPageMargin));
}

void ViewerReading::updateStatus() {
    m_bar->status()->setText(m_find.status(m_window.LinguaInterface()));
}

bool ViewerReading::selectionMouse(QMouseEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() != Qt::LeftButton) {
            return false;
        }
        if (!event->modifiers().testFlag(Qt::ShiftModifier)) {
            clearSelection();
            return false;
        }
        m_selecting = true;
        m_bandStart = event->position();
        m_band = QRectF(m_bandStart, m_bandStart);
        return true;
    case QEvent::MouseMove:
        if (!m_selecting) {
            return false;
        }
        m_band = QRectF(m_bandStart, event->position()).normalized();
        m_window.pic_Visualizar->update();
        return true;
    case QEvent::MouseButtonRelease: {
        if (!m_selecting || event->button() != Qt::LeftButton) {
            return false;
        }
        m_selecting = false;
        const PageScale scale = m_window.pageScale();
        const QRectF area =
            QRectF(scale.toRecord(m_bandStart), scale.toRecord(event->position())).normalized();
        m_band = QRectF();
        m_selected.clear();
        if (reportReady()) {
            try {
                m_selectionPage = m_window.navigation().CurrentPage();
                m_selected = piecesInside(
                    reportfile::pageText(*m_window.reportFile(), m_selectionPage), area);
            } catch (const std::exception&) {
                m_selected.clear();
            }
        }
        m_window.pic_Visualizar->update();
        return true;
    }
    default:
        return false;
    }
}

QString ViewerReading::selectedText() const {
    if (m_selected.empty() || m_selectionPage != m_window.navigation().CurrentPage()) {
        return {};
    }
    return QString::fromStdString(reportfile::plainText(m_selected));
}

void ViewerReading::selectAll() {
    if (!reportReady()) {
        return;
    }
    try {
        m_selectionPage = m_window.navigation().CurrentPage();
        m_selected = reportfile::pageText(*m_window.reportFile(), m_selectionPage);
    } catch (const std::exception&) {
        m_selected.clear();
    }
    m_window.pic_Visualizar->update();
}

void ViewerReading::copy() const {
    const QString text = selectedText();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void ViewerReading::clearSelection() {
    if (!m_selected.empty()) {
        m_selected.clear();
        m_window.pic_Visualizar->update();
    }
}

void ViewerReading::reportChanged() {
    m_selected.clear();
    m_find.clear();
    updateStatus();
}

void ViewerReading::contextMenu(const QPoint& globalPos) {
    if (!reportReady()) {
        return;
    }
    const std::int16_t lingua = m_window.LinguaInterface();
    QMenu menu(&m_window);
    const auto add = [&](TextoBase text, const QKeySequence& keys, auto&& slot) {
        QAction* action = menu.addAction(Texto(text, lingua), slot);
        action->setShortcut(keys);
        return action;
    };
    add(TxtMenuLocalizar, QKeySequence(Qt::CTRL | Qt::Key_F), [this] { openFindBar(); });
    add(TxtMenuCopiar, QKeySequence(Qt::CTRL | Qt::Key_C), [this] {
        copy();
    })->setEnabled(!selectedText().isEmpty());
    add(TxtMenuSelecionarTudo, QKeySequence(Qt::CTRL | Qt::Key_A), [this] { selectAll(); });
    menu.addSeparator();
    add(TxtMenuAjustarPagina, QKeySequence(), [this] { m_window.AjustarPagina(); });
    add(TxtMenuAjustarLargura, QKeySequence(), [this] { m_window.AjustarLargura(); });
    menu.addSeparator();
    add(TxtMenuSalvarComo, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
        if (saveAs) {
            saveAs();
        }
    });
    add(TxtMenuPropriedades, QKeySequence(Qt::ALT | Qt::Key_Return), [this] {
        if (properties) {
            properties();
        }
    });
    menu.exec(globalPos);
}

void ViewerReading::paintMarks(QPainter& painter) const {
    const std::int32_t page = m_window.navigation().CurrentPage();
    const PageScale scale = m_window.pageScale();
    PageMarks marks;
    const auto matches = m_find.onPage(page);
    const reportfile::TextMatch* shown = m_find.currentMatch();
    for (const reportfile::TextMatch& match : matches) {
        if (&match == shown) {
            marks.currentMatch = static_cast<int>(marks.matches.size());
        }
        marks.matches.push_back(scale.toPicture(match.text));
    }
    if (m_selectionPage == page) {
        for (const reportfile::TextPiece& piece : m_selected) {
            marks.selected.push_back(scale.toPicture(piece));
        }
    }
    marks.rubberBand = m_band;
    marks.paint(painter);
}

} // namespace qof::app
