#include "qofview/printing/ctk_AnmPrn.h"

#include <QPainter>
#include <array>

namespace qof::viewerprinting {

namespace {

constexpr int kIntervalo = 200; // milliseconds per frame

// How far the sheet stands out of the printer's top in each frame, in pixels (0: none; at most
// 11, so that the sheet's top edge stays inside the 32-pixel frame).
constexpr std::array<int, ctk_AnmPrn::kQuadros> kFolha{9, 11, 9, 7, 4, 2, 0, 3, 6};

void desenharQuadro(QPainter& p, int folha) {
    const QColor contorno(64, 64, 64);
    // The sheet behind the printer's top, with its printed lines.
    if (folha > 0) {
        const QRect sheet(9, 12 - folha, 14, folha + 4);
        p.fillRect(sheet, Qt::white);
        p.setPen(contorno);
        p.drawRect(sheet.adjusted(0, 0, -1, -1));
        p.setPen(QColor(0, 0, 192));
        for (int y = sheet.top() + 2; y < 12; y += 2) {
            p.drawLine(11, y, 20, y);
        }
    }
    // The printer: body, paper slot and a light.
    p.setPen(contorno);
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(3, 12, 25, 12);
    p.setBrush(QColor(128, 128, 128));
    p.drawRect(6, 24, 19, 4);
    p.fillRect(8, 14, 16, 2, QColor(48, 48, 48));
    p.fillRect(24, 19, 2, 2, QColor(0, 160, 0));
}

} // namespace

const QImage& ctk_AnmPrn::Tira() {
    static const QImage strip = [] {
        QImage image(kLado * kQuadros, kLado, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        for (int i = 0; i < kQuadros; ++i) {
            painter.save();
            painter.translate(kLado * i, 0);
            desenharQuadro(painter, kFolha[static_cast<std::size_t>(i)]);
            painter.restore();
        }
        return image;
    }();
    return strip;
}

ctk_AnmPrn::ctk_AnmPrn(QWidget* parent) : QWidget(parent) {
    // A fixed size keeps every resize at 32 x 32 pixels.
    setFixedSize(kLado, kLado);
    setEnabled(false); // takes no mouse or keyboard input
    tmr_Delay.setInterval(kIntervalo);
    connect(&tmr_Delay, &QTimer::timeout, this, &ctk_AnmPrn::Passo);
}

void ctk_AnmPrn::setAnimar(bool animar) {
    m_animar = animar;
    if (animar) {
        tmr_Delay.start();
    } else {
        tmr_Delay.stop();
    }
}

void ctk_AnmPrn::Quadro() {
    if (!m_animar) {
        Passo();
    }
}

void ctk_AnmPrn::Passo() {
    m_indice = static_cast<std::int16_t>(m_indice + 1 > kQuadros - 1 ? 0 : m_indice + 1);
    m_visivel = m_indice;
    update();
}

void ctk_AnmPrn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), Tira(), QRect(kLado * m_visivel, 0, kLado, kLado));
}

} // namespace qof::viewerprinting
