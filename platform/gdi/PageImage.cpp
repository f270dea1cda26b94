#include "platform/gdi/PageImage.h"

#include <limits>
#include <sys/mman.h>

namespace qof::gdi {
namespace {

constexpr std::size_t kSmallestMapped = std::size_t{1} << 20;

struct Mapping {
    void* start;
    std::size_t length;
};

void unmap(void* info) {
    const auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->start, mapping->length);
    delete mapping;
}

} // namespace

QImage pageImage(int width, int height, QImage::Format format) {
    const int bitsPerPixel = QImage::toPixelFormat(format).bitsPerPixel();
    if (width <= 0 || height <= 0 || bitsPerPixel % 8 != 0) {
        return QImage(width, height, format);
    }
    // Rows 32-bit aligned, as QImage lays them out.
    const std::size_t bytesPerLine =
        (std::size_t(width) * std::size_t(bitsPerPixel / 8) + 3) & ~std::size_t{3};
    const std::size_t bytes = bytesPerLine * std::size_t(height);
    if (bytes < kSmallestMapped || bytesPerLine > std::size_t(std::numeric_limits<int>::max())) {
        return QImage(width, height, format);
    }
    void* start =
        ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) {
        return QImage(width, height, format);
    }
    // Every page made present and writable in one call (Linux 5.14; an older kernel refuses
    // and the pages are faulted in on first touch as usual). Not transparent huge pages: where
    // free memory is fragmented, getting them stalls for compaction (one A4 page took 5 to 11
    // ms in 5 of 20 tries on a busy machine).
    ::madvise(start, bytes, MADV_POPULATE_WRITE);
    return QImage(static_cast<uchar*>(start), width, height, static_cast<qsizetype>(bytesPerLine),
                  format, unmap, new Mapping{start, bytes});
}

} // namespace qof::gdi
