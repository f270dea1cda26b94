// Hooks windows (any QObject) and raises each of their events as NewMessage before the window
// itself sees it; a handler that sets Cancel keeps the event from the window. A window is
// hooked by at most one SubClass at a time. User-interface thread only.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QEvent;

namespace qof::app {

class SubClass : public QObject {
    Q_OBJECT
public:
    SubClass() = default;
    // Unhooks every window still hooked.
    ~SubClass() override;

    // Hooks (true) or unhooks (false) hWnd. Hooking fails for a window already hooked (by any
    // SubClass) or a null one; unhooking fails for a window this object did not hook.
    bool SubClassHwnd(QObject* hWnd, bool bSubClass);

    // The handler may change the event's values or set Cancel. It must not destroy this object.
    std::function<void(QObject* hWnd, QEvent* uMsg, bool& Cancel)> NewMessage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QObject>> m_hWndList;
};

} // namespace qof::app
