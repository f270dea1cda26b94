// The viewer's message boxes: wide enough for their caption to show whole in the title bar.
#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace qof::app {

// The width a message box needs for `caption` in its title bar, pixels: the caption in the
// title font plus room for the window manager's icon and buttons.
int captionWidth(const QString& caption);
// Widens `box` (through its layout, which QMessageBox sizes itself) to captionWidth of its title.
void fitCaption(QMessageBox& box);
// A critical message box, modal to `owner`, with one OK button.
void showCritical(QWidget* owner, const QString& caption, const QString& text);

} // namespace qof::app
