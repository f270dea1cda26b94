// Page pictures in memory of their own behave as ordinary images: same row layout, same
// painting, and their memory is given back (the sanitizer build sees a leak or a bad unmap).
#include "platform/gdi/PageImage.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace qof::gdi {
namespace {

void paintSample(QImage& image) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 3));
    painter.drawLine(0, 0, image.width() - 1, image.height() - 1);
    painter.fillRect(image.width() / 3, image.height() / 3, 50, 40, Qt::red);
}

TEST(PageImage, PaintsLikeAnOrdinaryImage) {
    struct Case {
        int width, height;
        QImage::Format format;
    };
    // Below and above the 1 MiB of the mapped path; odd 24-bit rows need padding.
    for (const Case c : {Case{40, 30, QImage::Format_RGB32}, Case{794, 1123, QImage::Format_RGB32},
                         Case{1123, 794, QImage::Format_ARGB32_Premultiplied},
                         Case{1001, 1003, QImage::Format_RGB888}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " format " << c.format);
        QImage page = pageImage(c.width, c.height, c.format);
        QImage ordinary(c.width, c.height, c.format);
        ASSERT_FALSE(page.isNull());
        EXPECT_EQ(page.bytesPerLine(), ordinary.bytesPerLine());
        paintSample(page);
        paintSample(ordinary);
        EXPECT_EQ(page, ordinary);
        const QImage copy = page; // shared, then detached by the write below
        page.setPixel(0, 0, 0);
        EXPECT_EQ(copy, ordinary);
    }
}

TEST(PageImage, ImpossibleSizesGiveANullImage) {
    EXPECT_TRUE(pageImage(0, 100, QImage::Format_RGB32).isNull());
    EXPECT_TRUE(pageImage(100, -1, QImage::Format_RGB32).isNull());
}

} // namespace
} // namespace qof::gdi
