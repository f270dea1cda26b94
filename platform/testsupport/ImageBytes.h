// Test helper: the bytes of an image file in a format Qt writes (BMP, ICO, JPEG, PNG).
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <string>

namespace qof::testsupport {

inline std::string imageBytes(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

inline std::string filledImageBytes(int width, int height, Qt::GlobalColor colour,
                                    const char* format) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return imageBytes(image, format);
}

} // namespace qof::testsupport
