#include "qofview/printing/PrintIcons.h"

#include <QPainter>

namespace qof::viewerprinting {

namespace {

// A sheet with its top-right corner folded, inside `box`, and text lines in the given colours.
void folha(QPainter& p, const QRect& box, const QList<QColor>& linhas) {
    const int fold = 6;
    const QPolygon outline{box.topLeft(), QPoint(box.right() - fold, box.top()),
                           QPoint(box.right(), box.top() + fold), box.bottomRight(),
                           box.bottomLeft()};
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawPolygon(outline);
    p.drawLine(box.right() - fold, box.top(), box.right() - fold, box.top() + fold);
    p.drawLine(box.right() - fold, box.top() + fold, box.right(), box.top() + fold);
    int y = box.top() + fold + 3;
    for (int i = 0; y < box.bottom() - 2; ++i, y += 3) {
        p.setPen(linhas[i % linhas.size()]);
        p.drawLine(box.left() + 3, y, box.right() - 3, y);
    }
}

} // namespace

QPixmap icone(IconeImpressao which) {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    switch (which) {
    case IconeImpressao::BrancoPreto:
        folha(p, QRect(6, 2, 20, 27), {Qt::black, QColor(128, 128, 128)});
        break;
    case IconeImpressao::Colorido:
        folha(p, QRect(6, 2, 20, 27), {QColor(208, 0, 0), QColor(0, 160, 0), QColor(0, 0, 208)});
        break;
    case IconeImpressao::Retrato:
        folha(p, QRect(7, 1, 18, 29), {QColor(0, 0, 160)});
        break;
    case IconeImpressao::Paisagem:
        folha(p, QRect(1, 7, 29, 18), {QColor(0, 0, 160)});
        break;
    }
    return pixmap;
}

} // namespace qof::viewerprinting
