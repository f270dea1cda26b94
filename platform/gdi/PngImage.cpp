#include "platform/gdi/PngImage.h"

#include "platform/compression/RawDeflate.h"

#include <array>
#include <cstdint>
#include <libdeflate.h>
#include <string_view>

namespace qof::gdi {
namespace {

// The file is laid out as libpng 1.6 lays it out for these settings (8-bit samples, rows
// unfiltered, zlib's fastest level, 8 KiB IDAT chunks), byte for byte, so that a page renders to
// the same file as it always did. The checksums come from libdeflate's vectorised code, which
// is several times faster than zlib's, and the rows are converted in one pass.
constexpr std::size_t kIdatLength = 8192;
constexpr int kLevel = 1;
constexpr int kMemoryLevel = 8;
constexpr int kWindowBits = 15; // the window RawDeflate compresses with: 2^15 bytes

void putWord(std::string& out, std::uint32_t word) {
    const char bytes[] = {static_cast<char>(word >> 24), static_cast<char>(word >> 16),
                          static_cast<char>(word >> 8), static_cast<char>(word)};
    out.append(bytes, 4);
}

void putChunk(std::string& out, std::string_view type, std::string_view data) {
    putWord(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.append(type);
    out.append(data);
    putWord(out, libdeflate_crc32(0, out.data() + start, data.size() + type.size()));
}

// The zlib header: deflate, the fastest level, and as the window the smallest that covers the
// data (`dataSize`, filter bytes included) when that is smaller than the one compressed with.
// Compressed with any window that large, such data gives the same bytes.
std::array<char, 2> zlibHeader(std::size_t dataSize) {
    unsigned info = kWindowBits - 8; // the window is 2^(info + 8) bytes
    while (info > 0 && dataSize <= (1U << (info + 7))) {
        --info;
    }
    const unsigned method = 8 | (info << 4);
    const unsigned flags = 31 - (method << 8) % 31;
    return {static_cast<char>(method), static_cast<char>(flags)};
}

} // namespace

std::optional<std::string> encodePng(const QImage& source) {
    const bool alpha = source.hasAlphaChannel();
    const QImage::Format format = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    const QImage image = source.format() == format ? source : source.convertToFormat(format);
    if (image.isNull()) {
        return std::nullopt;
    }
    const auto width = static_cast<std::size_t>(image.width());
    const auto height = static_cast<std::size_t>(image.height());
    const std::size_t samples = alpha ? 4 : 3;
    const std::size_t dataSize = height * (1 + width * samples);

    std::string stream; // the zlib stream of the rows, each led by its filter byte (0, none)
    const std::array<char, 2> header = zlibHeader(dataSize);
    stream.append(header.data(), header.size());
    compression::RawDeflate deflater(kLevel, kMemoryLevel);
    if (!deflater.isReady()) {
        return std::nullopt;
    }
    std::string row(1 + width * samples, '\0');
    std::uint32_t adler = 1;
    for (std::size_t y = 0; y < height; ++y) {
        // Native 0xAARRGGBB words, whatever the byte order.
        const auto* pixel = reinterpret_cast<const std::uint32_t*>(image.constScanLine(int(y)));
        char* out = row.data() + 1;
        for (std::size_t x = 0; x < width; ++x, out += samples) {
            const std::uint32_t p = pixel[x];
            out[0] = static_cast<char>(p >> 16);
            out[1] = static_cast<char>(p >> 8);
            out[2] = static_cast<char>(p);
            if (alpha) {
                out[3] = static_cast<char>(p >> 24);
            }
        }
        adler = libdeflate_adler32(adler, row.data(), row.size());
        if (!deflater.append(stream, row, false)) {
            return std::nullopt;
        }
    }
    if (!deflater.append(stream, {}, true)) {
        return std::nullopt;
    }
    putWord(stream, adler);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(stream.size() + stream.size() / kIdatLength * 12 + 64);
    std::string ihdr;
    putWord(ihdr, static_cast<std::uint32_t>(width));
    putWord(ihdr, static_cast<std::uint32_t>(height));
    // 8-bit samples, truecolour (2) or truecolour with alpha (6), deflate, adaptive filtering
    // method, not interlaced.
    ihdr += {8, static_cast<char>(alpha ? 6 : 2), 0, 0, 0};
    putChunk(png, "IHDR", ihdr);
    for (std::size_t start = 0; start < stream.size(); start += kIdatLength) {
        putChunk(png, "IDAT", std::string_view(stream).substr(start, kIdatLength));
    }
    putChunk(png, "IEND", {});
    return png;
}

} // namespace qof::gdi
