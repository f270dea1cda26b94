#include "platform/gdi/PageImage.h"

#include <cstdint>
#include <limits>
#include <sys/mman.h>

namespace qof::gdi {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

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
    if (bytes < kHugePage || bytesPerLine > std::size_t(std::numeric_limits<int>::max())) {
        return QImage(width, height, format);
    }
    // Whole huge pages on a huge-page boundary: the mapping has one page of slack to align it.
    const std::size_t used = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    const std::size_t length = used + kHugePage;
    void* start =
        ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED) {
        return QImage(width, height, format);
    }
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    auto* pixels = reinterpret_cast<uchar*>((address + kHugePage - 1) & ~(kHugePage - 1));
    // Advice only: without transparent huge pages the memory is faulted in as usual.
    ::madvise(pixels, used, MADV_HUGEPAGE);
    return QImage(pixels, width, height, static_cast<qsizetype>(bytesPerLine), format, unmap,
                  new Mapping{start, length});
}

} // namespace qof::gdi
