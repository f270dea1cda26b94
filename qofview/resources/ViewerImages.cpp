#include "qofview/resources/ViewerImages.h"

#include <QBitmap>
#include <QColor>

namespace qof::resources {
namespace {

QString pictureFile(ToolbarPicture which) {
    switch (which) {
    case ToolbarPicture::Open:
        return QStringLiteral(":/qofview/open.xpm");
    case ToolbarPicture::First:
        return QStringLiteral(":/qofview/first.xpm");
    case ToolbarPicture::Previous:
        return QStringLiteral(":/qofview/previous.xpm");
    case ToolbarPicture::Next:
        return QStringLiteral(":/qofview/next.xpm");
    case ToolbarPicture::Last:
        return QStringLiteral(":/qofview/last.xpm");
    case ToolbarPicture::PrintSetup:
        return QStringLiteral(":/qofview/printsetup.xpm");
    case ToolbarPicture::Print:
        return QStringLiteral(":/qofview/print.xpm");
    }
    return {};
}

} // namespace

QPixmap toolbarPicture(ToolbarPicture which) {
    QPixmap picture(pictureFile(which));
    picture.setMask(picture.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    return picture;
}

QCursor cursorResource(int id) {
    constexpr int hotSpot = 8; // the middle of the palm, pixels
    switch (id) {
    case kCursorOpenHand:
        return QCursor(QPixmap(QStringLiteral(":/qofview/openhand.xpm")), hotSpot, hotSpot);
    case kCursorClosedHand:
        return QCursor(QPixmap(QStringLiteral(":/qofview/closedhand.xpm")), hotSpot, hotSpot);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

QIcon windowIcon() {
    return QIcon(QPixmap(QStringLiteral(":/qofview/qofview.xpm")));
}

} // namespace qof::resources
