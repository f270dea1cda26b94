// The viewer's own images, compiled in: tool-bar pictures, the hand cursors and the window icon.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace qof::resources {

enum class ToolbarPicture { Open, First, Previous, Next, Last, PrintSetup, Print };

// A 16-colour picture whose magenta pixels (255, 0, 255) are transparent.
QPixmap toolbarPicture(ToolbarPicture which);

// Cursor resources: 100 an open hand, 101 a closed hand (while the page is dragged). Any other
// number gives the arrow.
inline constexpr int kCursorOpenHand = 100;
inline constexpr int kCursorClosedHand = 101;
QCursor cursorResource(int id);

QIcon windowIcon();

} // namespace qof::resources
