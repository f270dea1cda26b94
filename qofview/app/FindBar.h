// The find bar along the bottom of the viewer window: a caption, the words to look for and what
// the search found. Hidden until asked for; its keys are the window's (see ViewerReading).
#pragma once

#include <QWidget>
#include <cstdint>

class QLabel;
class QLineEdit;

namespace qof::app {

class FindBar : public QWidget {
    Q_OBJECT
public:
    FindBar(std::int16_t lingua, QWidget* parent);

    QLineEdit* edit() const { return m_edit; }
    QLabel* status() const { return m_status; }
    // Height of the bar in pixels.
    int barHeight() const;

private:
    QLabel* m_caption;
    QLineEdit* m_edit;
    QLabel* m_status;
};

} // namespace qof::app
