// The viewer window's navigation: page commands, the page entry, scrolling and the keys.
#include "qofview/app/KeyCommands.h"
#include "qofview/app/NumberEntry.h"
#include "qofview/app/PagePicture.h"
#include "qofview/app/ScrollingArea.h"
#include "qofview/app/ViewerReading.h"
#include "qofview/app/frm_Visualizar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWheelEvent>
#include <algorithm>
#include <cstdint>

namespace qof::app {
namespace {

// The zoom list's "100%".
constexpr int kZoomActualSizeIndex = 2;

bool isEnter(const QKeyEvent* event) {
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

} // namespace

void frm_Visualizar::Primeira() {
    if (reportOpen()) {
        m_nav.first();
        AtualizarPagina();
    }
}

void frm_Visualizar::Anterior() {
    if (reportOpen() && m_nav.previous()) {
        AtualizarPagina();
    }
}

void frm_Visualizar::Proxima() {
    if (reportOpen() && m_nav.next()) {
        AtualizarPagina();
    }
}

void frm_Visualizar::Ultima() {
    if (reportOpen()) {
        m_nav.last();
        AtualizarPagina();
    }
}

bool frm_Visualizar::AtualizarPagina() {
    // A report rewritten meanwhile is read again, which shows the page itself.
    if (RecarregarSeAlterado()) {
        return true;
    }
    const bool ran = !m_pageBusy;
    if (ran) {
        m_pageBusy = true;
        if (m_nav.markShown()) {
            pic_Visualizar->thaw(); // another page: drawn from the file as it is
            RedesenharPagina();
        }
        cmd_Volta->setEnabled(m_nav.previousEnabled());
        cmd_Continua->setEnabled(m_nav.nextEnabled());
        cmd_Primeira->setEnabled(cmd_Volta->isEnabled());
        cmd_Ultima->setEnabled(cmd_Continua->isEnabled());
        m_pageBusy = false;
    }
    lbl_Page->setText(m_nav.label());
    return ran;
}

void frm_Visualizar::IrParaPagina(std::int32_t page) {
    if (reportOpen() && m_nav.goTo(page)) {
        AtualizarPagina();
    }
}

void frm_Visualizar::AbrirEntradaPagina() {
    if (txt_Page->isVisible()) {
        return;
    }
    txt_Page->setText(pageEntryText(lbl_Page->text()));
    m_pageEntryOpen = true;
    txt_Page->show();
    txt_Page->selectAll();
    txt_Page->setFocus(Qt::OtherFocusReason);
}

void frm_Visualizar::FecharEntradaPagina() {
    if (!m_pageEntryOpen) {
        return;
    }
    m_pageEntryOpen = false;
    IrParaPagina(leadingInt32(txt_Page->text()));
    txt_Page->hide();
    lbl_Page->update();
}

void frm_Visualizar::escapePressed() {
    if (cmb_Zoom->view()->isVisible()) {
        cmb_Zoom->hidePopup();
    } else if (m_pageEntryOpen) {
        // As any entry, Escape gives up the typed page.
        m_pageEntryOpen = false;
        txt_Page->hide();
        lbl_Page->update();
        pic_Fundo->setFocus(Qt::OtherFocusReason);
    } else if (!m_reading->closeFindBar()) {
        cmd_Cancela->click();
    }
}

void frm_Visualizar::RolarVertical(std::int16_t value) {
    const std::int32_t v = std::clamp<std::int32_t>(value, m_scroll.Min(cScrollBars::Vertical),
                                                    m_scroll.Max(cScrollBars::Vertical));
    m_scroll.setValue(cScrollBars::Vertical, v);
}

void frm_Visualizar::RolarHorizontal(std::int16_t value) {
    const std::int32_t v = std::clamp<std::int32_t>(value, m_scroll.Min(cScrollBars::Horizontal),
                                                    m_scroll.Max(cScrollBars::Horizontal));
    m_scroll.setValue(cScrollBars::Horizontal, v);
}

void frm_Visualizar::runKeyAction(int action) {
    const auto target = [](std::int32_t value) {
        return static_cast<std::int16_t>(std::clamp<std::int32_t>(value, INT16_MIN, INT16_MAX));
    };
    const std::int32_t v = m_scroll.Value(cScrollBars::Vertical);
    const std::int32_t h = m_scroll.Value(cScrollBars::Horizontal);
    switch (static_cast<KeyAction>(action)) {
    case KeyAction::PageEntry:
        AbrirEntradaPagina();
        break;
    case KeyAction::ZoomIn:
    case KeyAction::ZoomOut:
        AlterarZoom(static_cast<KeyAction>(action) == KeyAction::ZoomIn);
        break;
    case KeyAction::FirstPage:
        if (cmd_Primeira->isEnabled()) {
            Primeira();
        }
        break;
    case KeyAction::PreviousPage:
        if (cmd_Volta->isEnabled()) {
            Anterior();
        }
        break;
    case KeyAction::NextPage:
        if (cmd_Continua->isEnabled()) {
            Proxima();
        }
        break;
    case KeyAction::LastPage:
        if (cmd_Ultima->isEnabled()) {
            Ultima();
        }
        break;
    case KeyAction::ScrollPageUp:
        RolarVertical(target(v - m_scroll.LargeChange(cScrollBars::Vertical)));
        // At the top of a page, reading goes on at the bottom of the one before.
        if (m_scroll.Value(cScrollBars::Vertical) == v && cmd_Volta->isEnabled()) {
            Anterior();
            m_scroll.setValue(cScrollBars::Vertical, m_scroll.Max(cScrollBars::Vertical));
        }
        break;
    case KeyAction::ScrollPageDown:
        RolarVertical(target(v + m_scroll.LargeChange(cScrollBars::Vertical)));
        // At the bottom of a page, reading goes on at the top of the next.
        if (m_scroll.Value(cScrollBars::Vertical) == v && cmd_Continua->isEnabled()) {
            Proxima();
            m_scroll.setValue(cScrollBars::Vertical, 0);
        }
        break;
    case KeyAction::ScrollLineUp:
        RolarVertical(target(v - m_scroll.SmallChange(cScrollBars::Vertical)));
        break;
    case KeyAction::ScrollLineDown:
        RolarVertical(target(v + m_scroll.SmallChange(cScrollBars::Vertical)));
        break;
    case KeyAction::ScrollLeft:
        RolarHorizontal(target(h - m_scroll.SmallChange(cScrollBars::Horizontal)));
        break;
    case KeyAction::ScrollRight:
        RolarHorizontal(target(h + m_scroll.SmallChange(cScrollBars::Horizontal)));
        break;
    case KeyAction::OpenFile:
        cmd_Carregar->click();
        break;
    case KeyAction::Print:
        cmd_Imprimir->click();
        break;
    case KeyAction::CloseWindow:
        cmd_Cancela->click();
        break;
    case KeyAction::ZoomActualSize:
        m_fitPage = false;
        cmb_Zoom->setCurrentIndex(kZoomActualSizeIndex);
        AplicarZoom(0);
        break;
    case KeyAction::None:
        break;
    }
}

bool frm_Visualizar::handleWheel(QObject* receiver, QWheelEvent* event) {
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (widget == nullptr || !(widget == pic_Fundo || pic_Fundo->isAncestorOf(widget)) ||
        m_print.Imprimindo) {
        return false;
    }
    const QPoint delta = event->angleDelta();
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        // Ctrl and the wheel zoom, a step a turn (smooth wheels send several small ones).
        if (delta.y() != 0) {
            AlterarZoom(delta.y() > 0);
        }
        return true;
    }
    // Shift and the wheel, or a sideways wheel, scroll across the page.
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const int across = delta.x() != 0 ? delta.x() : (shift ? delta.y() : 0);
    if (across == 0) {
        return false;
    }
    const int lines = QApplication::wheelScrollLines() > 0 ? QApplication::wheelScrollLines() : 3;
    const std::int64_t amount =
        -std::int64_t{across} / 120 * m_scroll.SmallChange(cScrollBars::Horizontal) * lines;
    RolarHorizontal(static_cast<std::int16_t>(std::clamp<std::int64_t>(
        m_scroll.Value(cScrollBars::Horizontal) + amount, INT16_MIN, INT16_MAX)));
    return true;
}

bool frm_Visualizar::handleKey(QObject* receiver, QKeyEvent* event) {
    // Keyboard preview: the window sees each key once, at the control that has the focus (or at
    // the window itself when none of its controls has it), before that control does.
    QWidget* focus = QApplication::focusWidget();
    const bool ownFocus = focus != nullptr && focus->window() == this;
    if (receiver != (ownFocus ? static_cast<QObject*>(focus) : static_cast<QObject*>(this))) {
        return false;
    }
    if (!m_print.Imprimindo) {
        switch (m_reading->handleKey(receiver, event)) {
        case ViewerReading::KeyOutcome::Consumed:
            return true;
        case ViewerReading::KeyOutcome::ToControl:
            return false;
        case ViewerReading::KeyOutcome::NotMine:
            break;
        }
    }
    const KeyCommand command = keyCommand(event->key(), event->modifiers(), event->text());
    if (command.consumed) {
        // While a job prints, the page, scroll and zoom keys must not act on the report.
        if (!m_print.Imprimindo) {
            runKeyAction(static_cast<int>(command.action));
        }
        return true;
    }
    if (!isEnter(event)) {
        return false;
    }
    if (receiver == txt_Page) {
        txt_Page->hide();
        FecharEntradaPagina();
        return true;
    }
    if (receiver == cmb_Zoom || receiver == cmb_Zoom->lineEdit()) {
        if (!m_print.Imprimindo) {
            ZoomEnter();
        }
        return true;
    }
    return false;
}

} // namespace qof::app
