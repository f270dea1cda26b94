// The page picture: a white child of the background that is painted from scratch at every
// paint request (no stored image) by the window that owns it.
#pragma once

#include <QWidget>
#include <functional>

namespace qof::app {

class PagePicture : public QWidget {
    Q_OBJECT
public:
    explicit PagePicture(QWidget* parent = nullptr);

    // Draws the page; called inside every paint event.
    std::function<void(QPainter&)> Paint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qof::app
