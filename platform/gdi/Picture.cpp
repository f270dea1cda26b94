#include "platform/gdi/Picture.h"

#include "platform/gdi/MetafilePicture.h"
#include "platform/imaging/BitmapData.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <array>

namespace qof::gdi {

namespace {

// The largest bitmap file completed with zero bytes (the decoder's own allocation limit).
constexpr std::size_t kLargestPaddedBitmap = std::size_t{256} << 20;

// The format of bytes that start with the signature of a bitmap, a GIF or a JPEG, which no
// other reader Qt has claims (its SVG reader wants text that starts with a tag); empty for
// others. Named, the reader is used at once instead of asking each of Qt's readers in turn,
// which loads every image format plugin of the system: 0.8 ms before the first picture, 0.15
// ms named.
QByteArray formatOfSignature(std::string_view bytes) {
    if (bytes.starts_with("BM")) {
        return "bmp";
    }
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) {
        return "gif";
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return "jpeg";
    }
    return {};
}

} // namespace

std::optional<QImage> loadPicture(std::string_view bytes) {
    if (metafileKind(bytes) != MetafileKind::None) {
        return loadMetafile(bytes);
    }
    static constexpr std::array<std::string_view, 4> formats{"bmp", "ico", "gif", "jpeg"};
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // A bitmap cut short keeps the rows it has; the missing ones are zero bytes (colour 0, black
    // without a palette) instead of whatever the decoder's buffer held (it leaves missing rows
    // uninitialised, also those of a run-length stream that ends early).
    if (const std::optional<std::size_t> needed = imaging::bitmapFileSize(bytes);
        needed && *needed > bytes.size()) {
        if (*needed > kLargestPaddedBitmap) {
            return std::nullopt;
        }
        data = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        data.append(static_cast<qsizetype>(*needed - bytes.size()), '\0');
    } else if (imaging::isCompleteRunLengthBitmap(bytes) ==
               false) { // runs of colour 0 over the rest
        const std::string completed =
            imaging::completedRunLengthBitmap(bytes, kLargestPaddedBitmap);
        if (completed.empty()) {
            return std::nullopt;
        }
        data = QByteArray(completed.data(), static_cast<qsizetype>(completed.size()));
    }
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QImageReader reader(&buffer);
    if (const QByteArray named = formatOfSignature(bytes); !named.isEmpty()) {
        reader.setAutoDetectImageFormat(false);
        reader.setFormat(named);
    } else {
        reader.setDecideFormatFromContent(true);
    }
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
