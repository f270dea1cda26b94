#include "platform/gdi/PngImage.h"

#include <bit>
#include <csetjmp>
#include <png.h>

namespace qof::gdi {
namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    static_cast<std::string*>(png_get_io_ptr(png))
        ->append(reinterpret_cast<const char*>(data), size);
}

void flushNothing(png_structp) {}

// Owns the libpng write state; libpng reports errors by longjmp to the encoder's setjmp.
class PngWriter {
public:
    PngWriter()
        : m_png(png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr)),
          m_info(m_png != nullptr ? png_create_info_struct(m_png) : nullptr) {}
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;
    ~PngWriter() { png_destroy_write_struct(&m_png, &m_info); }

    bool isValid() const { return m_png != nullptr && m_info != nullptr; }
    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    png_structp m_png;
    png_infop m_info;
};

} // namespace

std::optional<std::string> encodePng(const QImage& source) {
    const bool alpha = source.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage image = source.format() == format ? source : source.convertToFormat(format);
    std::string bytes;
    PngWriter writer;
    if (!writer.isValid()) {
        return std::nullopt;
    }
    // Nothing with a destructor is created between here and the last libpng call.
    if (setjmp(png_jmpbuf(writer.png())) != 0) {
        return std::nullopt;
    }
    png_set_write_fn(writer.png(), &bytes, appendBytes, flushNothing);
    png_set_IHDR(writer.png(), writer.info(), static_cast<png_uint_32>(image.width()),
                 static_cast<png_uint_32>(image.height()), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer.png(), PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(writer.png(), 1);
    png_write_info(writer.png(), writer.info());
    // Rows are native 0xAARRGGBB words: bytes B, G, R, A in little-endian order. Without alpha
    // the A byte (0xFF) is dropped.
    if constexpr (std::endian::native == std::endian::little) {
        png_set_bgr(writer.png());
        if (!alpha) {
            png_set_filler(writer.png(), 0, PNG_FILLER_AFTER);
        }
    } else if (alpha) {
        png_set_swap_alpha(writer.png());
    } else {
        png_set_filler(writer.png(), 0, PNG_FILLER_BEFORE);
    }
    for (int y = 0; y < image.height(); ++y) {
        png_write_row(writer.png(), const_cast<png_bytep>(image.constScanLine(y)));
    }
    png_write_end(writer.png(), nullptr);
    return bytes;
}

} // namespace qof::gdi
