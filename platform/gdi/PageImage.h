// The picture a whole page is drawn into. A 96-dpi A4 page is 3.4 MiB of pixels, and on these
// machines fresh memory costs about a millisecond per MiB to fault in page by page: a page
// picture in 2 MiB pages faults in a tenth of that.
#pragma once

#include <QImage>

namespace qof::gdi {

// A `width` x `height` image of `format`, its pixels undefined (fill it). Images of 2 MiB and
// more live in memory the kernel is asked to back with 2 MiB pages; smaller ones, or when that
// memory cannot be had, are ordinary QImages.
QImage pageImage(int width, int height, QImage::Format format);

} // namespace qof::gdi
