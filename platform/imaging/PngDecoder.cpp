#include "platform/imaging/PngDecoder.h"

#include <csetjmp>
#include <cstring>
#include <png.h>

namespace qof::imaging {
namespace {

struct Source {
    std::string_view bytes;
    std::size_t at = 0;
};

void readBytes(png_structp png, png_bytep out, std::size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->bytes.size() - source->at < count) {
        png_error(png, "truncated");
    }
    std::memcpy(out, source->bytes.data() + source->at, count);
    source->at += count;
}

[[noreturn]] void fail(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// Whether the transparency the file gives hides any colour (a palette's table may give every
// entry full opacity).
bool givesTransparency(png_structp png, png_infop info, int colourType) {
    if ((colourType & PNG_COLOR_MASK_ALPHA) != 0) {
        return true;
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS) == 0) {
        return false;
    }
    if (colourType != PNG_COLOR_TYPE_PALETTE) {
        return true;
    }
    png_bytep alphas = nullptr;
    int count = 0;
    png_get_tRNS(png, info, &alphas, &count, nullptr);
    for (int i = 0; i < count; ++i) {
        if (alphas[i] != 0xFF) {
            return true;
        }
    }
    return false;
}

// The decode proper, apart from the C++ objects it fills: png_longjmp skips destructors of
// objects made between setjmp and the jump, so none is made there.
bool readImage(png_structp png, png_infop info, Source& source, std::size_t maximumBytes,
               PngPixels& out, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png)) != 0) {
        return false;
    }
    png_set_read_fn(png, &source, readBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    const int colourType = png_get_color_type(png, info);
    if (width == 0 || height == 0 ||
        static_cast<std::uint64_t>(width) * height * 4 > maximumBytes) {
        return false;
    }
    out.hasAlpha = givesTransparency(png, info, colourType);
    // Every layout as 8-bit B, G, R, A bytes: the 0xAARRGGBB words of a little-endian machine.
    png_set_expand(png);
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) {
        return false;
    }
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.pixels.resize(static_cast<std::size_t>(width) * height);
    rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) {
        rows[y] =
            reinterpret_cast<png_bytep>(out.pixels.data() + static_cast<std::size_t>(y) * width);
    }
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

} // namespace

bool isPng(std::string_view bytes) {
    return bytes.size() >= 8 &&
           png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool decodePng(std::string_view bytes, std::size_t maximumBytes, PngPixels& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, ignoreWarning);
    if (png == nullptr) {
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    Source source{bytes};
    std::vector<png_bytep> rows;
    const bool read = readImage(png, info, source, maximumBytes, out, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read) {
        out = PngPixels();
    }
    return read;
}

} // namespace qof::imaging
