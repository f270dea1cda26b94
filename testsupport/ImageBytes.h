// Test helper: the bytes of an image file in a format Qt writes (BMP, ICO, JPEG, PNG).
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <initializer_list>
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

// A run-length compressed bitmap file (bits 8: compression 1, bits 4: compression 2) with the
// palette and run stream given.
inline std::string runLengthBitmap(int width, int height, int bits,
                                   std::initializer_list<QRgb> palette, const std::string& runs) {
    std::string s;
    const auto put = [&s](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            s += static_cast<char>(v >> (8 * i) & 0xFF);
        }
    };
    const auto offset = static_cast<std::uint32_t>(14 + 40 + 4 * palette.size());
    s += "BM";
    put(offset + static_cast<std::uint32_t>(runs.size()), 4);
    put(0, 4);
    put(offset, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(width), 4);
    put(static_cast<std::uint32_t>(height), 4);
    put(1, 2);
    put(static_cast<std::uint32_t>(bits), 2);
    put(bits == 8 ? 1 : 2, 4);
    put(static_cast<std::uint32_t>(runs.size()), 4);
    put(2835, 4);
    put(2835, 4);
    put(static_cast<std::uint32_t>(palette.size()), 4);
    put(0, 4);
    for (const QRgb colour : palette) {
        put(colour & 0xFFFFFF, 4); // B, G, R, 0 in the file
    }
    return s + runs;
}

} // namespace qof::testsupport
