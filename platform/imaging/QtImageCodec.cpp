// libqof_imaging_qt.so: the codec functions over Qt's image readers and PNG writer. Only the
// entry point is exported; the loader reaches the rest through its table.
#include "platform/imaging/CodecLibrary.h"
#include "platform/imaging/PngDecoder.h"
#include "platform/imaging/QtMessageFilter.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace qof::imaging {
namespace {

QtMessageHandler g_previousHandler = nullptr;

void shownMessagesOnly(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (!isShownMessage(type, context)) {
        return;
    }
    if (g_previousHandler != nullptr) {
        g_previousHandler(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

// In a process that is no Qt application (qorvexport, a client of the servers) Qt speaks only
// through this library: its notes are kept off the process's standard error. A Qt application
// keeps its own handling.
void quietQtOutsideQtApplications() {
    static const bool installed = [] {
        if (QCoreApplication::instance() == nullptr && std::getenv("QT_LOGGING_RULES") == nullptr) {
            g_previousHandler = qInstallMessageHandler(shownMessagesOnly);
        }
        return true;
    }();
    static_cast<void>(installed);
}

// Qt's readers refuse pictures of more pixel bytes than this (their allocation limit).
constexpr std::size_t kLargestPicture = std::size_t{256} << 20;

// A PNG through our own libpng reader (Qt's lets libpng print its errors), as the image Qt's
// reader gives: RGB32 for an opaque file, ARGB32 for one with transparency.
QImage readPng(std::string_view bytes, std::vector<std::uint32_t>& storage) {
    PngPixels png;
    if (!decodePng(bytes, kLargestPicture, png)) {
        return {};
    }
    storage = std::move(png.pixels);
    return QImage(reinterpret_cast<const uchar*>(storage.data()), png.width, png.height,
                  static_cast<qsizetype>(png.width) * 4,
                  png.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

bool decode(std::string_view bytes, std::string_view format, AlphaHandling alpha,
            Image& out) noexcept {
    try {
        quietQtOutsideQtApplications();
        QByteArray data =
            QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer,
                            QByteArray(format.data(), static_cast<qsizetype>(format.size())));
        const QByteArray name = reader.format();
        std::vector<std::uint32_t> pngStorage;
        QImage image = name == "png" && isPng(bytes) ? readPng(bytes, pngStorage) : reader.read();
        if (image.isNull()) {
            return false;
        }
        const bool keepAlpha = alpha == AlphaHandling::Keep && image.hasAlphaChannel();
        const QImage::Format wanted = keepAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
        if (image.format() != wanted) {
            image = image.convertToFormat(wanted);
            if (image.isNull()) {
                return false;
            }
        }
        // Both formats hold one QRgb word (0xAARRGGBB) a pixel.
        const auto width = static_cast<std::size_t>(image.width());
        out.pixels.resize(width * static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            std::memcpy(out.pixels.data() + width * static_cast<std::size_t>(y),
                        image.constScanLine(y), width * sizeof(std::uint32_t));
        }
        out.width = image.width();
        out.height = image.height();
        out.format = name.toStdString();
        out.hasAlpha = keepAlpha;
        return true;
    } catch (...) {
        return false;
    }
}

bool encodePng(const Image& image, std::string& png) noexcept {
    try {
        if (image.width <= 0 || image.height <= 0 ||
            image.pixels.size() !=
                static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
            return false;
        }
        const QImage view(reinterpret_cast<const uchar*>(image.pixels.data()), image.width,
                          image.height, static_cast<qsizetype>(image.width) * 4,
                          image.hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        if (!view.save(&out, "PNG")) {
            return false;
        }
        png.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return true;
    } catch (...) {
        return false;
    }
}

constexpr CodecFunctions kFunctions{kCodecVersion, decode, encodePng};

} // namespace
} // namespace qof::imaging

extern "C" __attribute__((visibility("default"))) const qof::imaging::CodecFunctions*
qof_imaging_codec() {
    return &qof::imaging::kFunctions;
}
