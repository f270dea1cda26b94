#include "qofview/app/KeyCommands.h"

namespace qof::app {
namespace {

KeyCommand consume(KeyAction action) {
    return {action, true};
}

KeyAction shiftArrow(int key) {
    switch (key) {
    case Qt::Key_Right:
        return KeyAction::NextPage;
    case Qt::Key_Left:
        return KeyAction::PreviousPage;
    case Qt::Key_Down:
        return KeyAction::LastPage;
    case Qt::Key_Up:
        return KeyAction::FirstPage;
    default:
        return KeyAction::None;
    }
}

KeyAction plainScroll(int key) {
    switch (key) {
    case Qt::Key_PageUp:
        return KeyAction::ScrollPageUp;
    case Qt::Key_PageDown:
        return KeyAction::ScrollPageDown;
    case Qt::Key_Up:
        return KeyAction::ScrollLineUp;
    case Qt::Key_Down:
        return KeyAction::ScrollLineDown;
    case Qt::Key_Left:
        return KeyAction::ScrollLeft;
    case Qt::Key_Right:
        return KeyAction::ScrollRight;
    default:
        return KeyAction::None;
    }
}

// Ctrl with a letter or digit, as desktop viewers use it; None for the others.
KeyAction desktopShortcut(int key) {
    switch (key) {
    case Qt::Key_O:
        return KeyAction::OpenFile;
    case Qt::Key_P:
        return KeyAction::Print;
    case Qt::Key_W:
    case Qt::Key_Q:
        return KeyAction::CloseWindow;
    case Qt::Key_0:
        return KeyAction::ZoomActualSize;
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return KeyAction::ZoomIn;
    case Qt::Key_Minus:
        return KeyAction::ZoomOut;
    default:
        return KeyAction::None;
    }
}

} // namespace

KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool ctrlOrAlt = ctrl || alt;
    if (ctrl && !alt) {
        if (const KeyAction action = desktopShortcut(key); action != KeyAction::None) {
            return consume(action);
        }
    }
    if (key == Qt::Key_P) {
        return consume(KeyAction::PageEntry);
    }
    const bool plus = text == QLatin1String("+") || (keypad && key == Qt::Key_Plus);
    const bool minus = text == QLatin1String("-") || (keypad && key == Qt::Key_Minus);
    if (plus || minus) {
        // "+" and "-" never reach the zoom box or the page entry, with or without Ctrl or Alt
        // (with Ctrl alone they zoom, above).
        if (ctrlOrAlt) {
            return consume(KeyAction::None);
        }
        return consume(plus ? KeyAction::ZoomIn : KeyAction::ZoomOut);
    }
    if (ctrlOrAlt && !shift) {
        return {};
    }
    if (shift) {
        const KeyAction action = shiftArrow(key);
        return action == KeyAction::None ? KeyCommand{} : consume(action);
    }
    const KeyAction action = plainScroll(key);
    return action == KeyAction::None ? KeyCommand{} : consume(action);
}

} // namespace qof::app
