// The viewer window's keyboard: which command a key runs and whether the key is consumed before
// the focused control sees it.
#pragma once

#include <QString>
#include <Qt>

namespace qof::app {

enum class KeyAction {
    None,
    PageEntry,
    ZoomIn,
    ZoomOut,
    FirstPage, // each page command runs only if its button is enabled
    PreviousPage,
    NextPage,
    LastPage,
    ScrollPageUp,
    ScrollPageDown,
    ScrollLineUp,
    ScrollLineDown,
    ScrollLeft,
    ScrollRight,
    // Desktop viewers' habits, beside the keys above.
    OpenFile,       // Ctrl+O
    Print,          // Ctrl+P
    CloseWindow,    // Ctrl+W, Ctrl+Q
    ZoomActualSize, // Ctrl+0: 100 %
};

struct KeyCommand {
    KeyAction action = KeyAction::None;
    bool consumed = false; // false: the key goes on to the focused control
};

// `key` is the Qt key code, `text` what the key types.
KeyCommand keyCommand(int key, Qt::KeyboardModifiers modifiers, const QString& text);

} // namespace qof::app
