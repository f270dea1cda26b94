#include "qofview/app/PagePicture.h"

#include <QPainter>

namespace qof::app {

PagePicture::PagePicture(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PagePicture::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (Paint) {
        Paint(painter);
    }
}

} // namespace qof::app
