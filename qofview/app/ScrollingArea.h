// A borderless area with window scroll bars along its right and bottom edges: the bars take
// their room from the inner area (viewport), which children are placed in. It shows the
// records of an attached cScrollBars and hands it the user's scroll requests and wheel turns.
#pragma once

#include "qofview/app/SubClass.h"
#include "qofview/app/cScrollBars.h"

#include <QWidget>

class QScrollBar;

namespace qof::app {

class ScrollingArea : public QWidget, public ScrollBarWindow {
    Q_OBJECT
public:
    explicit ScrollingArea(QWidget* parent = nullptr);

    // The inner area, without the bars that are shown.
    QWidget* viewport() const { return m_viewport; }
    QScrollBar* scrollBar(std::int32_t eBar) const;
    // The width of a vertical scroll bar, pixels.
    int verticalBarWidth() const;

    void setScrollBarStyle(bool horizontal, bool vertical) override;
    void showScrollBar(std::int32_t eBar, bool show) override;
    void enableScrollBarArrows(std::int32_t eBar, bool enable) override;
    void updateScrollBar(std::int32_t eBar, const ScrollInfo& info) override;
    int wheelScrollLines() const override;
    bool hookScrollMessages(cScrollBars* handler) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutBars();
    void onAction(std::int32_t eBar, int action);

    QWidget* m_viewport;
    QScrollBar* m_bars[2];
    QWidget* m_corner;
    bool m_hasBar[2] = {true, true};
    bool m_shown[2] = {false, false};
    cScrollBars* m_handler = nullptr;
    SubClass m_hook;
};

} // namespace qof::app
