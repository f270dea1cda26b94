// The picture a whole page is drawn into. A 96-dpi A4 page is 3.4 MiB of pixels, and on these
// machines fresh memory costs about a millisecond per MiB when it is faulted in page by page on
// first touch: a page picture has all of its memory mapped in one call instead.
#pragma once

#include <QImage>

namespace qof::gdi {

// A `width` x `height` image of `format`, its pixels undefined (fill it). Images of 1 MiB and
// more live in memory mapped for them and made present at once; smaller ones, or when that
// memory cannot be had, are ordinary QImages.
QImage pageImage(int width, int height, QImage::Format format);

} // namespace qof::gdi
