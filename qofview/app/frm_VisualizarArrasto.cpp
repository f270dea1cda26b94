// The viewer window's drag-panning: the page follows the mouse while its left button is down.
#include "qofview/app/PagePicture.h"
#include "qofview/app/ViewerReading.h"
#include "qofview/app/frm_Visualizar.h"
#include "qofview/app/frm_VisualizarComum.h"
#include "qofview/resources/ViewerImages.h"

#include <QMouseEvent>

namespace qof::app {

using visualizar::rounded;

void frm_Visualizar::onPageMouse(QMouseEvent* event) {
    // Shift and the left button select text records; the plain drag pans.
    if (!m_dragging && m_reading->selectionMouse(event)) {
        return;
    }
    const QPointF at = event->position();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (event->button() == Qt::LeftButton) {
            m_dragging = true;
            pic_Visualizar->setCursor(qof::resources::cursorResource(resources::kCursorClosedHand));
            m_dragX = at.x() * m_twipsPerPixelX;
            m_dragY = at.y() * m_twipsPerPixelY;
        }
        break;
    case QEvent::MouseMove:
        if (m_dragging) {
            const double x = at.x() * m_twipsPerPixelX;
            const double y = at.y() * m_twipsPerPixelY;
            m_scroll.setValue(cScrollBars::Horizontal,
                              m_scroll.Value(cScrollBars::Horizontal) +
                                  rounded((m_dragX - x) / m_twipsPerPixelX));
            m_scroll.setValue(cScrollBars::Vertical, m_scroll.Value(cScrollBars::Vertical) +
                                                         rounded((m_dragY - y) / m_twipsPerPixelY));
        }
        break;
    case QEvent::MouseButtonRelease:
        if (event->button() == Qt::LeftButton) {
            m_dragging = false;
            pic_Visualizar->setCursor(qof::resources::cursorResource(resources::kCursorOpenHand));
        }
        break;
    default:
        break;
    }
}

} // namespace qof::app
