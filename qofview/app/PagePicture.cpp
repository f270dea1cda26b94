#include "qofview/app/PagePicture.h"

#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

namespace qof::app {

PagePicture::PagePicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePicture::freeze() {
    if (m_frozen) {
        return;
    }
    m_frozen = true;
    // The pixels on the screen, copied from the window's backing store: painting them again
    // would read the file being rewritten. Where the store is no image, the page shows white.
    m_frame = QImage(size(), QImage::Format_RGB32);
    m_frame.fill(Qt::white);
    QBackingStore* store = window()->backingStore();
    const auto* screen = store != nullptr ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (screen != nullptr && isVisible()) {
        const QPoint at = mapTo(window(), QPoint(0, 0));
        const qreal ratio = screen->devicePixelRatio();
        const QRect source(at * ratio, size() * ratio);
        QPainter copy(&m_frame);
        copy.drawImage(QRect(QPoint(0, 0), size()), *screen, source);
    }
}

void PagePicture::thaw() {
    if (!m_frozen) {
        return;
    }
    m_frozen = false;
    m_frame = QImage();
    update();
}

void PagePicture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (m_frozen) {
        painter.drawImage(event->rect(), m_frame, event->rect());
        return;
    }
    painter.fillRect(rect(), Qt::white);
    if (Paint) {
        Paint(painter);
    }
}

} // namespace qof::app
