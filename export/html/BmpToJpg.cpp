#include "export/html/BmpToJpg.h"

#include "platform/files/ReplaceFile.h"
#include "platform/imaging/BitmapData.h"
#include "platform/imaging/ImageCodec.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <climits>
#include <csetjmp>
#include <cstdio>
#include <fcntl.h>
#include <jerror.h>
#include <jpeglib.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The pixels to encode: rows from the top, in a byte layout libjpeg reads directly.
struct Pixels {
    int width = 0;
    int height = 0;
    int components = 0;
    J_COLOR_SPACE space = JCS_UNKNOWN;
    const unsigned char* top = nullptr; // first byte of the top row
    std::ptrdiff_t step = 0;            // bytes from one row to the next one down
};

bool compress(Compression& c, const Pixels& p, int quality) {
    if (setjmp(c.errors.jump) != 0) {
        return false;
    }
    jpeg_create_compress(&c.cinfo);
    c.cinfo.dest = &c.dest.pub;
    c.cinfo.image_width = static_cast<JDIMENSION>(p.width);
    c.cinfo.image_height = static_cast<JDIMENSION>(p.height);
    c.cinfo.input_components = p.components;
    c.cinfo.in_color_space = p.space;
    jpeg_set_defaults(&c.cinfo);
    jpeg_set_quality(&c.cinfo, quality, TRUE);
    jpeg_start_compress(&c.cinfo, TRUE);
    while (c.cinfo.next_scanline < c.cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(p.top + p.step * c.cinfo.next_scanline);
        jpeg_write_scanlines(&c.cinfo, &row, 1);
    }
    jpeg_finish_compress(&c.cinfo);
    return true;
}

std::uint32_t le32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// The plain layout that most bitmap files have (uncompressed, 24 bits per pixel, one plane, all
// rows present) is handed to the encoder as it lies in the file: B, G, R bytes, rows padded to 4
// bytes, bottom row first unless the height is negative. False for every other file, which goes
// to the general reader.
bool plainRgb24(std::string_view bmp, Pixels& p) {
    if (bmp.size() < 54 || bmp.substr(0, 2) != "BM") {
        return false;
    }
    const std::uint32_t offset = le32(bmp, 10);
    const std::uint32_t headerSize = le32(bmp, 14);
    const auto width = static_cast<std::int32_t>(le32(bmp, 18));
    const auto height = static_cast<std::int32_t>(le32(bmp, 22));
    const std::uint32_t planesAndBits = le32(bmp, 26);
    const std::uint32_t compression = le32(bmp, 30);
    if (headerSize < 40 || std::uint64_t{offset} < 14u + headerSize ||
        planesAndBits != (24u << 16 | 1u) || compression != 0 || width <= 0 || height == 0 ||
        height == INT32_MIN) {
        return false;
    }
    const std::uint64_t rows =
        static_cast<std::uint64_t>(height < 0 ? -std::int64_t{height} : height);
    const std::uint64_t stride = (std::uint64_t{static_cast<std::uint32_t>(width)} * 3 + 3) / 4 * 4;
    if (offset + stride * rows > bmp.size() || rows > 65500 || width > 65500) {
        return false;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bmp.data()) + offset;
    p.width = width;
    p.height = static_cast<int>(rows);
    p.components = 3;
    p.space = JCS_EXT_BGR;
    p.step =
        height < 0 ? static_cast<std::ptrdiff_t>(stride) : -static_cast<std::ptrdiff_t>(stride);
    p.top = height < 0 ? data : data + stride * (rows - 1);
    return true;
}

bool encode(const Pixels& pixels, std::uint8_t Compression, std::string& jpeg) {
    std::string out;
    struct Compression c;
    c.cinfo.err = jpeg_std_error(&c.errors.pub);
    c.errors.pub.error_exit = jumpOnError;
    c.errors.pub.output_message = dropMessage;
    c.dest.pub.init_destination = initDestination;
    c.dest.pub.empty_output_buffer = emptyDestination;
    c.dest.pub.term_destination = termDestination;
    c.dest.out = &out;
    out.reserve(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) /
                4);
    const bool ok = compress(c, pixels, std::clamp<int>(Compression, 1, 100));
    jpeg_destroy_compress(&c.cinfo);
    if (ok) {
        jpeg = std::move(out);
    }
    return ok;
}

// The file's bytes in one read; false when it cannot be opened or read, or is no regular file.
// Checked before opening and opened without blocking: opening a named pipe would wait for a
// writer for ever.
bool readWholeFile(const std::string& path, std::string& bytes) {
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0 || !S_ISREG(before.st_mode)) {
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (ok && done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            ok = n > 0 || (n < 0 && errno == EINTR);
            done += n > 0 ? static_cast<std::size_t>(n) : 0;
        }
    }
    ::close(fd);
    return ok;
}

} // namespace

bool BmpDataToJpeg(std::string_view bmp, std::uint8_t Compression, std::string& jpeg) {
    try {
        Pixels pixels;
        if (plainRgb24(bmp, pixels)) {
            return encode(pixels, Compression, jpeg);
        }
        // A file cut short would be encoded with the decoder's uninitialised rows.
        if (imaging::isTruncatedBitmap(bmp)) {
            return false;
        }
        const std::optional<imaging::Image> image =
            imaging::decodeImage(bmp, "bmp", imaging::AlphaHandling::Drop);
        if (!image) {
            return false;
        }
        // 0xFFRRGGBB words: B, G, R, X bytes in little-endian memory.
        pixels.width = image->width;
        pixels.height = image->height;
        pixels.components = 4;
        pixels.space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
        pixels.top = reinterpret_cast<const unsigned char*>(image->pixels.data());
        pixels.step = static_cast<std::ptrdiff_t>(image->width) * 4;
        return encode(pixels, Compression, jpeg);
    } catch (...) {
        return false;
    }
}

bool BmpToJpg(const std::string& BmpFileName, const std::string& JpgFileName,
              std::uint8_t Compression) {
    try {
        std::string bmp;
        if (!readWholeFile(BmpFileName, bmp)) {
            return false;
        }
        std::string jpeg;
        return BmpDataToJpeg(bmp, Compression, jpeg) && files::replaceFile(JpgFileName, jpeg);
    } catch (...) {
        return false;
    }
}

} // namespace qof::html
