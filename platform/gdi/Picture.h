// The picture loader: Windows bitmaps, icons, GIF, JPEG and metafiles (MetafilePicture.h) read
// from memory. Anything else unreadable gives no picture.
#pragma once

#include <QImage>
#include <optional>
#include <string_view>

namespace qof::gdi {

std::optional<QImage> loadPicture(std::string_view bytes);

} // namespace qof::gdi
