// The page picture: a white child of the background that is painted from scratch at every
// paint request (no stored image) by the window that owns it.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace qof::app {

class PagePicture : public QWidget {
    Q_OBJECT
public:
    explicit PagePicture(QWidget* parent = nullptr);

    // Draws the page; called inside every paint event.
    std::function<void(QPainter&)> Paint;

    // Keeps what the page shows now on the screen, without calling Paint, until thaw(): while
    // the report's file is being rewritten it cannot be read.
    void freeze();
    void thaw();
    bool isFrozen() const { return m_frozen; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_frozen = false;
    QImage m_frame; // the pixels shown when frozen, the size of the picture

};

} // namespace qof::app
