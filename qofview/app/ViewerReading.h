// The viewer's reading tools beside the prescribed window: the find bar (Ctrl+F, Enter and
// Shift+Enter, F3 and Shift+F3), the highlighted matches, Shift+drag selection with Ctrl+C and
// Ctrl+A, Home and End, and the page's context menu. The window hands it its keys before its own
// key table, its Shift+drags and its context menu requests, and asks it what to draw over the
// page. User-interface thread only.
#pragma once

#include "qofview/app/FindSession.h"
#include "qofview/app/PageMarks.h"

#include <QObject>
#include <QPointF>
#include <cstdint>
#include <functional>
#include <vector>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPoint;

namespace qof::app {

class FindBar;
class frm_Visualizar;

class ViewerReading : public QObject {
    Q_OBJECT
public:
    explicit ViewerReading(frm_Visualizar& window);

    FindBar* findBar() const { return m_bar; }
    const FindSession& findSession() const { return m_find; }

    enum class KeyOutcome {
        NotMine,   // the window's own key table decides
        Consumed,  // acted on here
        ToControl, // typed into the find bar: goes to it unchanged
    };
    KeyOutcome handleKey(QObject* receiver, QKeyEvent* event);
    // Escape: closes the find bar; false when it was not open.
    bool closeFindBar();

    void openFindBar();
    // Shows the next (or previous) match, searching first when the words changed.
    void findStep(bool forward);

    // Shift and the left button on the page: a selection rectangle. True when the event was
    // taken (the plain drag pans instead).
    bool selectionMouse(QMouseEvent* event);
    // The texts of the selected records in reading order, one a line.
    QString selectedText() const;
    void selectAll();
    void copy() const;
    void clearSelection();

    void contextMenu(const QPoint& globalPos);

    // Draws the matches and the selection of the page shown over it.
    void paintMarks(QPainter& painter) const;
    // The report was opened again or closed: matches and selection no longer hold.
    void reportChanged();

    // Commands of the context menu that live elsewhere.
    std::function<void()> saveAs;
    std::function<void()> properties;
    // The bar was shown or hidden: the window lays its client area out again.
    std::function<void()> layoutChanged;

private:
    void showMatch(const reportfile::TextMatch& match);
    void updateStatus();
    bool reportReady() const;

    frm_Visualizar& m_window;
    FindBar* m_bar;
    FindSession m_find;
    // The selection: records of m_selectionPage; the band while Shift+dragging.
    std::vector<reportfile::TextPiece> m_selected;
    std::int32_t m_selectionPage = 0;
    bool m_selecting = false;
    QPointF m_bandStart; // page picture pixels
    QRectF m_band;
};

} // namespace qof::app
