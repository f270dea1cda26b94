#include "qofview/app/SubClass.h"

#include <QEvent>
#include <QVariant>
#include <algorithm>

namespace qof::app {
namespace {

// The window property naming the SubClass that hooked a window.
constexpr char kObjAddr[] = "SSC_OBJADDR";

QObject* hookOwner(const QObject* hWnd) {
    return hWnd->property(kObjAddr).value<QObject*>();
}

} // namespace

SubClass::~SubClass() {
    for (auto it = m_hWndList.rbegin(); it != m_hWndList.rend(); ++it) {
        if (QObject* hWnd = it->data()) {
            hWnd->removeEventFilter(this);
            hWnd->setProperty(kObjAddr, QVariant());
        }
    }
}

bool SubClass::SubClassHwnd(QObject* hWnd, bool bSubClass) {
    if (hWnd == nullptr) {
        return false;
    }
    if (bSubClass) {
        if (hookOwner(hWnd) != nullptr) {
            return false;
        }
        hWnd->installEventFilter(this);
        hWnd->setProperty(kObjAddr, QVariant::fromValue<QObject*>(this));
        m_hWndList.emplace_back(hWnd);
        return true;
    }
    const auto found = std::find(m_hWndList.begin(), m_hWndList.end(), hWnd);
    if (found == m_hWndList.end()) {
        return false;
    }
    m_hWndList.erase(found);
    hWnd->removeEventFilter(this);
    hWnd->setProperty(kObjAddr, QVariant());
    return true;
}

bool SubClass::eventFilter(QObject* watched, QEvent* event) {
    if (NewMessage && hookOwner(watched) == this) {
        bool cancel = false;
        NewMessage(watched, event, cancel);
        return cancel;
    }
    return false;
}

} // namespace qof::app
