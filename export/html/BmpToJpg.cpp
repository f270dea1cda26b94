#include "export/html/BmpToJpg.h"

#include "export/html/ReplaceFile.h"

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <jerror.h>
#include <jpeglib.h>

namespace qof::html {
namespace {

// libjpeg reports errors through error_exit, which must not return: it jumps back to the
// setjmp in compress(). Warnings and trace messages are dropped.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void dropMessage(j_common_ptr) {}

// Collects the compressed data in a string that grows by doubling.
struct StringDestination {
    jpeg_destination_mgr pub;
    std::string* out;
};

bool grow(StringDestination& dest, std::size_t used) {
    try {
        dest.out->resize(std::max<std::size_t>(used * 2, 65536));
    } catch (...) {
        return false;
    }
    dest.pub.next_output_byte = reinterpret_cast<JOCTET*>(dest.out->data()) + used;
    dest.pub.free_in_buffer = dest.out->size() - used;
    return true;
}

void initDestination(j_compress_ptr cinfo) {
    auto& dest = *reinterpret_cast<StringDestination*>(cinfo->dest);
    if (!grow(dest, 0)) {
        ERREXIT(cinfo, JERR_OUT_OF_MEMORY);
    }
}

boolean emptyDestination(j_compress_ptr cinfo) {
    auto& dest = *reinterpret_cast<StringDestination*>(cinfo->dest);
    if (!grow(dest, dest.out->size())) {
        ERREXIT(cinfo, JERR_OUT_OF_MEMORY);
    }
    return TRUE;
}

void termDestination(j_compress_ptr cinfo) {
    auto& dest = *reinterpret_cast<StringDestination*>(cinfo->dest);
    dest.out->resize(dest.out->size() - dest.pub.free_in_buffer);
}

// Everything that must survive a jump out of libjpeg lives in the caller's frame.
struct Compression {
    jpeg_compress_struct cinfo{};
    ErrorManager errors{};
    StringDestination dest{};
};

bool compress(Compression& c, const QImage& image, int quality) {
    if (setjmp(c.errors.jump) != 0) {
        return false;
    }
    jpeg_create_compress(&c.cinfo);
    c.cinfo.dest = &c.dest.pub;
    c.cinfo.image_width = static_cast<JDIMENSION>(image.width());
    c.cinfo.image_height = static_cast<JDIMENSION>(image.height());
    // QImage::Format_RGB32 holds 0xFFRRGGBB words: B, G, R, X bytes in little-endian memory.
    c.cinfo.input_components = 4;
    c.cinfo.in_color_space =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&c.cinfo);
    jpeg_set_quality(&c.cinfo, quality, TRUE);
    jpeg_start_compress(&c.cinfo, TRUE);
    while (c.cinfo.next_scanline < c.cinfo.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(c.cinfo.next_scanline)));
        jpeg_write_scanlines(&c.cinfo, &row, 1);
    }
    jpeg_finish_compress(&c.cinfo);
    return true;
}

} // namespace

bool BmpDataToJpeg(std::string_view bmp, std::uint8_t Compression, std::string& jpeg) {
    try {
        const QByteArray data =
            QByteArray::fromRawData(bmp.data(), static_cast<qsizetype>(bmp.size()));
        QImage image = QImage::fromData(data, "BMP");
        if (image.isNull()) {
            return false;
        }
        if (image.format() != QImage::Format_RGB32) {
            image = image.convertToFormat(QImage::Format_RGB32);
            if (image.isNull()) {
                return false;
            }
        }
        std::string out;
        struct Compression c;
        c.cinfo.err = jpeg_std_error(&c.errors.pub);
        c.errors.pub.error_exit = jumpOnError;
        c.errors.pub.output_message = dropMessage;
        c.dest.pub.init_destination = initDestination;
        c.dest.pub.empty_output_buffer = emptyDestination;
        c.dest.pub.term_destination = termDestination;
        c.dest.out = &out;
        const bool ok = compress(c, image, std::clamp<int>(Compression, 1, 100));
        jpeg_destroy_compress(&c.cinfo);
        if (ok) {
            jpeg = std::move(out);
        }
        return ok;
    } catch (...) {
        return false;
    }
}

bool BmpToJpg(const std::string& BmpFileName, const std::string& JpgFileName,
              std::uint8_t Compression) {
    try {
        std::ifstream in(BmpFileName, std::ios::binary);
        if (!in) {
            return false;
        }
        const std::string bmp{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) {
            return false;
        }
        std::string jpeg;
        return BmpDataToJpeg(bmp, Compression, jpeg) && replaceFile(JpgFileName, jpeg);
    } catch (...) {
        return false;
    }
}

} // namespace qof::html
