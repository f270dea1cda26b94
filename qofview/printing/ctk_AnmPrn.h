// A 32 x 32-pixel picture of a printer that can animate: a printed sheet rises out of it, sinks
// back and a new one appears, one of nine frames every 200 ms while Animar is set.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace qof::viewerprinting {

class ctk_AnmPrn : public QWidget {
    Q_OBJECT

public:
    static constexpr int kQuadros = 9;
    static constexpr int kLado = 32; // pixels

    explicit ctk_AnmPrn(QWidget* parent = nullptr);

    bool Animar() const { return m_animar; }
    void setAnimar(bool animar);
    // Steps one frame, but only while the animation is not running.
    void Quadro();

    // The frame shown now (0..8) and the strip of all nine, 288 x 32 pixels.
    int QuadroVisivel() const { return m_visivel; }
    bool timerAtivo() const { return tmr_Delay.isActive(); }
    int intervalo() const { return tmr_Delay.interval(); }
    static const QImage& Tira();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Passo();

    QTimer tmr_Delay;
    std::int16_t m_indice = 0;
    int m_visivel = 1; // creation shows frame 1 while the index stays 0
    bool m_animar = false;
};

} // namespace qof::viewerprinting
