// The picture loader: Windows bitmaps, icons, GIF and JPEG read from memory. Metafiles and
// anything else unreadable give no picture.
#pragma once

#include <QImage>
#include <optional>
#include <string_view>

namespace qof::gdi {

std::optional<QImage> loadPicture(std::string_view bytes);

} // namespace qof::gdi
