#include "platform/gdi/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <array>

namespace qof::gdi {

std::optional<QImage> loadPicture(std::string_view bytes) {
    static constexpr std::array<std::string_view, 4> formats{"bmp", "ico", "gif", "jpeg"};
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    const QByteArray format = reader.format();
    if (std::find(formats.begin(), formats.end(), format.toStdString()) == formats.end()) {
        return std::nullopt;
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return std::nullopt;
    }
    return image;
}

} // namespace qof::gdi
